// Internal to the XML classes: reads a text with libxml2's SAX2 parser straight into a content
// handler, with the tree's text runs, its white space (libxml2 leaves out some blank text when
// blanks are not kept, by what the tree holds so far: the reader tells it as the tree would) and
// its nodes, without building it. A text with a document type declaration is left to the tree.
#pragma once

#include "platform/framework/xml/XmlContentHandler.h"

#include <libxml/parser.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

class XmlContentStream {
 public:
  enum class Outcome { Read, NeedsTree, Malformed };

  XmlContentStream(XmlContentHandler& handler, bool preserveWhitespace)
      : handler_(handler), preserveWhitespace_(preserveWhitespace) {}

  // Hands the text's nodes over. NeedsTree before any is handed over; Malformed after some
  // perhaps. An exception from the handler ends the read and is raised again.
  Outcome Read(const std::string& text);

 private:
  static XmlContentStream& of(void* context);
  static void startElement(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri,
                           int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaulted,
                           const xmlChar** attributes);
  static void endElement(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri);
  static void characters(void* context, const xmlChar* text, int length);
  static void cdata(void* context, const xmlChar* text, int length);
  static void comment(void* context, const xmlChar* text);
  static void instruction(void* context, const xmlChar* target, const xmlChar* data);
  static void documentType(void* context, const xmlChar* name, const xmlChar* publicId, const xmlChar* systemId);
  // Runs a step of a callback; what it raises stops the parser and is kept.
  template <typename Step>
  static void guarded(void* context, Step step);

  // Adds to the run of text or CDATA being gathered (a run of the other kind is handed over).
  void append(XmlNodeType type, const xmlChar* text, int length);
  // Hands over the run of text or CDATA gathered so far.
  void flush();
  void leaf(XmlNodeType type, std::string_view value);
  // Tells the parser that the open element has a child of this kind, as the tree would hold.
  void hasChild(bool text);
  void setOpen();

  XmlContentHandler& handler_;
  bool preserveWhitespace_;
  xmlParserCtxtPtr parser_ = nullptr;
  std::string run_;
  XmlNodeType runType_ = XmlNodeType::Other;
  // Comments and instructions before the root, held until it starts (a document type after them
  // leaves the text to the tree).
  std::vector<std::pair<XmlNodeType, std::string>> prolog_;
  bool rootStarted_ = false;
  // Stand-ins for the open elements, for the parser's look at the tree.
  std::vector<xmlNode> open_;
  xmlNode textChild_{};
  xmlNode otherChild_{};
  std::string name_;
  bool needsTree_ = false;
  std::exception_ptr failure_;
};

// An XML document: parses untrusted text safely (no network, no DTD loading, no entity
// declarations unless internal ones are asked for, no XInclude, limited nesting), builds and
// serialises trees.
#pragma once

#include "platform/framework/xml/XmlContentHandler.h"
#include "platform/framework/xml/XmlNode.h"

#include <memory>
#include <string>

class XmlDocument : public XmlNode {
 public:
  XmlDocument();
  explicit XmlDocument(Handle handle) : XmlNode(std::move(handle)) {}

  // Replaces the content with the parsed text; XmlException when it is not well-formed or
  // declares entities. White-space-only text nodes are dropped unless PreserveWhitespace is set.
  void LoadXml(const std::string& text);
  // Reads the text as LoadXml would and hands the nodes of that tree to `handler` in document
  // order, without keeping the tree (this document stays as it is); raises what LoadXml would,
  // after some of the nodes perhaps.
  void Read(const std::string& text, XmlContentHandler& handler) const;

  bool PreserveWhitespace() const { return preserveWhitespace_; }
  void SetPreserveWhitespace(bool preserve) { preserveWhitespace_ = preserve; }
  // Whether a document that declares general entities of its own (none external, no parameter
  // entities) is read with its references replaced, when they stand for at most 256 KB of text;
  // off, any entity declaration is refused.
  bool ExpandInternalEntities() const { return expandInternalEntities_; }
  void SetExpandInternalEntities(bool expand) { expandInternalEntities_ = expand; }

  std::shared_ptr<XmlNode> DocumentElement() const;
  std::shared_ptr<XmlNode> CreateElement(const std::string& name);
  std::shared_ptr<XmlNode> CreateTextNode(const std::string& text);

  // The XML declaration followed by the document's children; a line end stands between two
  // top-level nodes of which neither is a text node, and after the last unless it is one.
  std::string ToString() const override;

 private:
  std::shared_ptr<XmlNode> adopt(void* node);
  bool preserveWhitespace_ = false;
  bool expandInternalEntities_ = false;
};

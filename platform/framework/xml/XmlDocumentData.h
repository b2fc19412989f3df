// Internal to the XML classes: one libxml2 document and the nodes unlinked from it (freed with the
// document). A node's `_private` field points to the object that represents it while that object
// lives; the object clears it when it goes.
#pragma once

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/XmlNode.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <unordered_set>

struct XmlDocumentData : std::enable_shared_from_this<XmlDocumentData> {
  explicit XmlDocumentData(xmlDocPtr document) : document(document) {}
  ~XmlDocumentData();
  XmlDocumentData(const XmlDocumentData&) = delete;
  XmlDocumentData& operator=(const XmlDocumentData&) = delete;

  static XmlNode::Handle handle(xmlDocPtr document);
  XmlNode::Handle handleOf(xmlNodePtr node) { return XmlNode::Handle(shared_from_this(), node); }

  // The one object for a node (nil for none), made on first use.
  std::shared_ptr<XmlNode> wrap(xmlNodePtr node);
  // Makes `object` the node's object unless the node has a living one; only objects owned by a
  // shared pointer are remembered.
  static void remember(xmlNodePtr node, XmlNode& object);
  // Clears the node's link to `object`.
  static void forget(xmlNodePtr node, const XmlNode& object);

  xmlDocPtr document;
  std::unordered_set<xmlNodePtr> detached;
};

inline xmlNodePtr nativeNode(void* node) { return static_cast<xmlNodePtr>(node); }
inline const xmlChar* xmlText(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }
// Takes ownership of a libxml2 string.
std::string takeXmlString(xmlChar* text);

// No network, no DTD loading or validation, no entity substitution, no XInclude; libxml2's
// default nesting limit applies because XML_PARSE_HUGE is never set.
inline constexpr int kXmlParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
// Whether the document's internal subset declares entities of any kind.
bool declaresEntities(xmlDocPtr document);
// The exception for a parse that failed with `error` (nil when libxml2 recorded none).
XmlException parseError(const xmlError* error);
// The markup of the node and its descendants, without XML declaration, in UTF-8.
std::string markupOf(xmlNodePtr node);

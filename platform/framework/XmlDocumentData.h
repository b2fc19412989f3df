// Internal to the XML classes: one libxml2 document, the node objects that represent its nodes,
// and the nodes unlinked from it (freed with the document).
#pragma once

#include "platform/framework/XmlNode.h"

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <unordered_map>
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
  void remember(xmlNodePtr node, const std::weak_ptr<XmlNode>& object);

  xmlDocPtr document;
  std::unordered_map<xmlNodePtr, std::weak_ptr<XmlNode>> objects;
  std::unordered_set<xmlNodePtr> detached;
};

inline xmlNodePtr nativeNode(void* node) { return static_cast<xmlNodePtr>(node); }
inline const xmlChar* xmlText(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }
// Takes ownership of a libxml2 string.
std::string takeXmlString(xmlChar* text);

/*
 * Ties a libxml2 tree to the C++ objects that stand for its nodes. An object holds the tree's data
 * through a shared pointer, while the tree points back through a raw `_private`, so the tree is
 * freed only after the last object has let go. Lookups try that link first and make an object of
 * the matching class when it leads to nothing living.
 */
#include "platform/framework/xml/XmlDocumentData.h"

#include "platform/framework/xml/XmlAttribute.h"
#include "platform/framework/xml/XmlCDATASection.h"
#include "platform/framework/xml/XmlComment.h"
#include "platform/framework/xml/XmlDocument.h"
#include "platform/framework/xml/XmlElement.h"
#include "platform/framework/xml/XmlTextNode.h"

#include <libxml/hash.h>

namespace {

XmlNode* objectOf(xmlNodePtr node) { return static_cast<XmlNode*>(node->_private); }

}  // namespace

// Unlinked nodes go first: xmlFreeNode reads the node's document to learn which strings belong to
// its dictionary.
XmlDocumentData::~XmlDocumentData() {
  for (xmlNodePtr node : detached) xmlFreeNode(node);
  xmlFreeDoc(document);
}

XmlNode::Handle XmlDocumentData::handle(xmlDocPtr document) {
  auto data = std::make_shared<XmlDocumentData>(document);
  return data->handleOf(reinterpret_cast<xmlNodePtr>(document));
}

void XmlDocumentData::remember(xmlNodePtr node, XmlNode& object) {
  if (object.weak_from_this().expired()) return;
  if (objectOf(node) == nullptr || objectOf(node)->weak_from_this().expired()) node->_private = &object;
}

void XmlDocumentData::forget(xmlNodePtr node, const XmlNode& object) {
  // The link may already lead to another object for the same node, which must stay reachable when
  // this one goes.
  if (objectOf(node) == &object) node->_private = nullptr;
}

std::shared_ptr<XmlNode> XmlDocumentData::wrap(xmlNodePtr node) {
  if (node == nullptr) return nullptr;
  // The lock fails once the last shared pointer is gone, even if the destructor has not cleared
  // the link yet; a fresh object then takes over.
  if (XmlNode* held = objectOf(node))
    if (auto existing = held->weak_from_this().lock()) return existing;
  std::shared_ptr<XmlNode> object;
  switch (node->type) {
    case XML_ELEMENT_NODE: object = std::make_shared<XmlElement>(handleOf(node)); break;
    case XML_TEXT_NODE: object = std::make_shared<XmlTextNode>(handleOf(node)); break;
    case XML_CDATA_SECTION_NODE: object = std::make_shared<XmlCDATASection>(handleOf(node)); break;
    case XML_COMMENT_NODE: object = std::make_shared<XmlComment>(handleOf(node)); break;
    case XML_ATTRIBUTE_NODE: object = std::make_shared<XmlAttribute>(handleOf(node)); break;
    case XML_DOCUMENT_NODE: object = std::make_shared<XmlDocument>(handleOf(node)); break;
    default: object = std::make_shared<XmlNode>(handleOf(node)); break;
  }
  node->_private = object.get();
  object->remembered_ = true;
  return object;
}

std::string takeXmlString(xmlChar* text) {
  if (text == nullptr) return {};
  std::string result(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return result;
}

bool declaresEntities(xmlDocPtr document) {
  xmlDtdPtr subset = document->intSubset;
  if (subset == nullptr) return false;
  // xmlHashSize answers -1 for a table that was never made, hence the test for more than zero.
  return xmlHashSize(static_cast<xmlHashTablePtr>(subset->entities)) > 0 ||
         xmlHashSize(static_cast<xmlHashTablePtr>(subset->pentities)) > 0;
}

XmlException parseError(const xmlError* error) {
  if (error == nullptr || error->message == nullptr) return XmlException("The XML text could not be parsed");
  std::string message = error->message;
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return XmlException(message, error->line, error->code);
}

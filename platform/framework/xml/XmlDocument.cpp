#include "platform/framework/xml/XmlDocument.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/ExternalEntitiesRefused.h"
#include "platform/framework/xml/XmlContentStream.h"
#include "platform/framework/xml/XmlDocumentData.h"

#include <libxml/entities.h>
#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <map>
#include <string_view>

namespace {

// The most text the entity references of a document may stand for, all together; beyond it the
// document is refused as an entity bomb (the parser's own check lets through expansions that
// take it seconds).
constexpr std::size_t kMaxExpansion = 256 * 1024;
// Entities that refer to entities deeper than this are refused as well.
constexpr int kMaxEntityDepth = 16;

// Whether the document declares only general entities whose text it holds itself.
bool onlyInternalEntities(xmlDocPtr document) {
  xmlDtdPtr subset = document->intSubset;
  if (xmlHashSize(static_cast<xmlHashTablePtr>(subset->pentities)) > 0) return false;
  bool internal = true;
  xmlHashScan(
      static_cast<xmlHashTablePtr>(subset->entities),
      [](void* entity, void* all, const xmlChar*) {
        if (static_cast<xmlEntityPtr>(entity)->etype != XML_INTERNAL_GENERAL_ENTITY) *static_cast<bool*>(all) = false;
      },
      &internal);
  return internal;
}

// The length of the text the entity references of a document stand for, counted up to a little
// beyond kMaxExpansion without expanding anything.
class Expansion {
 public:
  explicit Expansion(xmlDocPtr document) : document_(document) {}

  std::size_t OfTree(xmlNodePtr node) {
    std::size_t total = 0;
    for (; node != nullptr && total <= kMaxExpansion; node = node->next) {
      if (node->type == XML_ENTITY_REF_NODE) total += of(xmlGetDocEntity(document_, node->name), 0);
      if (node->type != XML_ELEMENT_NODE) continue;
      for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next)
        total += OfTree(attribute->children);
      total += OfTree(node->children);
    }
    return total;
  }

 private:
  std::size_t of(xmlEntityPtr entity, int depth) {
    if (entity == nullptr || entity->content == nullptr) return 0;
    if (depth > kMaxEntityDepth) return kMaxExpansion + 1;
    if (auto known = lengths_.find(entity); known != lengths_.end()) return known->second;
    const std::string content = reinterpret_cast<const char*>(entity->content);
    std::size_t length = content.size();
    for (std::size_t at = content.find('&'); at != std::string::npos && length <= kMaxExpansion;
         at = content.find('&', at + 1)) {
      const std::size_t end = content.find(';', at);
      if (end == std::string::npos) break;
      const std::string name = content.substr(at + 1, end - at - 1);
      if (xmlEntityPtr referred = xmlGetDocEntity(document_, xmlText(name)); referred != nullptr)
        length += of(referred, depth + 1);
    }
    return lengths_[entity] = length;
  }

  xmlDocPtr document_;
  std::map<xmlEntityPtr, std::size_t> lengths_;
};

// Joins each run of text nodes side by side into its first, as replaced references leave them.
void joinAdjacentText(xmlNodePtr parent) {
  for (xmlNodePtr child = parent->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) joinAdjacentText(child);
    if (child->type != XML_TEXT_NODE || child->next == nullptr || child->next->type != XML_TEXT_NODE) continue;
    std::string text;
    for (xmlNodePtr part = child; part != nullptr && part->type == XML_TEXT_NODE;) {
      if (part->content != nullptr) text += reinterpret_cast<const char*>(part->content);
      xmlNodePtr next = part->next;
      if (part != child) {
        xmlUnlinkNode(part);
        xmlFreeNode(part);
      }
      part = next;
    }
    xmlNodeSetContentLen(child, xmlText(text), static_cast<int>(text.size()));
  }
}

// The parser's structured error handler: keeps the first error of the parse in the context's
// private slot, as the parser goes on past it and reports later ones of its own making.
void keepFirstError(void* data, xmlErrorPtr error) {
  auto* first = static_cast<xmlError*>(static_cast<xmlParserCtxtPtr>(data)->_private);
  if (first != nullptr && first->code == XML_ERR_OK && error != nullptr && error->level >= XML_ERR_ERROR)
    xmlCopyError(error, first);
}

// `options` adds to kXmlParseOptions.
xmlDocPtr parse(const std::string& text, int options) {
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (context == nullptr) throw OutOfMemoryException("No memory for the XML parser");
  xmlError first{};
  context->_private = &first;
  context->sax->serror = keepFirstError;
  xmlDocPtr document;
  {
    ExternalEntitiesRefused refused;
    document = xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                  kXmlParseOptions | options);
  }
  if (document != nullptr) {
    xmlResetError(&first);
    return document;
  }
  const XmlException failure = parseError(first.code != XML_ERR_OK ? &first : xmlCtxtGetLastError(context.get()));
  xmlResetError(&first);
  throw failure;
}

// The document of the text; one that declares entities is refused, unless `expandInternal` and
// they are general entities of its own whose references stand for no more than kMaxExpansion:
// the document is then read again with the references replaced.
xmlDocPtr parse(const std::string& text, int options, bool expandInternal) {
  xmlDocPtr document = parse(text, options);
  if (!declaresEntities(document)) return document;
  const bool expandable = expandInternal && onlyInternalEntities(document);
  const bool bounded = expandable && Expansion(document).OfTree(xmlDocGetRootElement(document)) <= kMaxExpansion;
  xmlFreeDoc(document);
  if (!expandable) throw XmlException("Entity declarations are not supported");
  if (!bounded) throw XmlException("Entities expand to more than " + std::to_string(kMaxExpansion / 1024) + " KB");
  document = parse(text, options | XML_PARSE_NOENT);
  joinAdjacentText(reinterpret_cast<xmlNodePtr>(document));
  return document;
}

bool isWhitespaceText(xmlNodePtr node) { return node->type == XML_TEXT_NODE && xmlIsBlankNode(node); }

// The node after `node` in document order, skipping its descendants; nil at the end of `root`.
xmlNodePtr nextOutside(xmlNodePtr node, xmlNodePtr root) {
  for (xmlNodePtr at = node; at != nullptr && at != root; at = at->parent)
    if (at->next != nullptr) return at->next;
  return nullptr;
}

void dropWhitespaceText(xmlNodePtr root) {
  xmlNodePtr node = root->children;
  while (node != nullptr) {
    if (node->type == XML_ELEMENT_NODE && node->children != nullptr) {
      node = node->children;
    } else if (isWhitespaceText(node)) {
      xmlNodePtr next = nextOutside(node, root);
      xmlUnlinkNode(node);
      xmlFreeNode(node);
      node = next;
    } else {
      node = nextOutside(node, root);
    }
  }
}

class NodeAttributes : public XmlContentHandler::Attributes {
 public:
  explicit NodeAttributes(const XmlNode& element) : element_(element) {}
  std::string Value(std::string_view name) const override { return element_.GetAttribute(std::string(name)); }

 private:
  const XmlNode& element_;
};

void handOver(const XmlNode& parent, XmlContentHandler& handler) {
  for (auto child = parent.FirstChild(); child; child = child->NextSibling()) {
    if (child->Type() != XmlNodeType::Element) {
      handler.Leaf(child->Type(), child->Value());
      continue;
    }
    handler.StartElement(child->Name(), NodeAttributes(*child));
    handOver(*child, handler);
    handler.EndElement();
  }
}

void requireName(const std::string& name) {
  if (name.empty() || xmlValidateQName(xmlText(name), 0) != 0) throw XmlException("\"" + name + "\" is not a valid element name");
}

}  // namespace

XmlDocument::XmlDocument() : XmlNode(XmlDocumentData::handle(xmlNewDoc(BAD_CAST "1.0"))) {}

void XmlDocument::LoadXml(const std::string& text) {
  // Without white space kept, the parser leaves out the blank text it can tell apart (it is never
  // made and freed again) and the pass after it takes out the rest.
  xmlDocPtr document = parse(text, preserveWhitespace_ ? 0 : XML_PARSE_NOBLANKS, expandInternalEntities_);
  if (!preserveWhitespace_) dropWhitespaceText(reinterpret_cast<xmlNodePtr>(document));
  replaceDocument(XmlDocumentData::handle(document));
}

void XmlDocument::Read(const std::string& text, XmlContentHandler& handler) const {
  const XmlContentStream::Outcome outcome = XmlContentStream(handler, preserveWhitespace_).Read(text);
  if (outcome == XmlContentStream::Outcome::Read) return;
  XmlDocument tree;
  tree.preserveWhitespace_ = preserveWhitespace_;
  tree.expandInternalEntities_ = expandInternalEntities_;
  tree.LoadXml(text);
  // A malformed text raises its first error from the tree; one the tree reads after all has
  // been handed over in part.
  if (outcome == XmlContentStream::Outcome::Malformed) throw XmlException("The XML text could not be parsed");
  handOver(tree, handler);
}

std::shared_ptr<XmlNode> XmlDocument::DocumentElement() const {
  return wrap(xmlDocGetRootElement(data()->document));
}

std::shared_ptr<XmlNode> XmlDocument::adopt(void* node) {
  data()->detached.insert(nativeNode(node));
  return wrap(node);
}

std::shared_ptr<XmlNode> XmlDocument::CreateElement(const std::string& name) {
  requireName(name);
  return adopt(xmlNewDocNode(data()->document, nullptr, xmlText(name), nullptr));
}

std::shared_ptr<XmlNode> XmlDocument::CreateTextNode(const std::string& text) {
  return adopt(xmlNewDocText(data()->document, xmlText(text)));
}

std::string XmlDocument::ToString() const {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  bool previousIsText = false;
  for (xmlNodePtr child = nativeNode(native())->children; child != nullptr; child = child->next) {
    bool isText = child->type == XML_TEXT_NODE;
    if (!previousIsText && !isText) text += '\n';
    text += wrap(child)->XmlNode::ToString();
    previousIsText = isText;
  }
  if (!previousIsText) text += '\n';
  return text;
}

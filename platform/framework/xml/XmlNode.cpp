/*
 * Reads, edits, queries and serialises a libxml2 tree through objects that hold a native node and
 * share ownership of its document. Navigation and queries pass native nodes to wrap, which first
 * records the calling object, so that coming back to its node yields the same object. Edits relink
 * native nodes directly; a node taken out of the tree goes into the document data's `detached`
 * set, which owns it until it is linked again or the document ends. Serialising alters namespace
 * names for the length of the save and then restores them.
 */
#include "platform/framework/xml/XmlNode.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/XmlDocument.h"
#include "platform/framework/xml/XmlDocumentData.h"
#include "platform/framework/xml/XmlNodeList.h"

#include <libxml/xmlsave.h>
#include <libxml/xpath.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// An attribute also keeps its value in child nodes, but callers may not insert into it.
bool canHoldChildren(xmlNodePtr node) {
  return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE;
}

bool canBeChild(xmlNodePtr node) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return true;
    default: return false;
  }
}

// Climbs from `node` to the top. Insert asks this about the new parent, since linking a node below
// itself would close a cycle.
bool isDescendantOrSelf(xmlNodePtr node, xmlNodePtr ancestor) {
  for (xmlNodePtr at = node; at != nullptr; at = at->parent)
    if (at == ancestor) return true;
  return false;
}

// `child` itself does not count, so the present root element can be moved, for example to stand
// before a comment that preceded it.
bool hasOtherRootElement(xmlNodePtr document, xmlNodePtr child) {
  if (document->type != XML_DOCUMENT_NODE || child->type != XML_ELEMENT_NODE) return false;
  for (xmlNodePtr at = document->children; at != nullptr; at = at->next)
    if (at->type == XML_ELEMENT_NODE && at != child) return true;
  return false;
}

// Links without libxml2's merging of adjacent text nodes, which would free a node that an
// object still represents.
void linkBefore(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr before) {
  // The child must be unlinked already, as its old neighbours are not touched. With children A and
  // B, putting X before B sets X's prev to A, then A's next and B's prev to X; `before->prev` has
  // to be read before it is overwritten. Without a neighbour on one side, the parent's first or
  // last pointer is set instead.
  child->parent = parent;
  child->next = before;
  child->prev = before != nullptr ? before->prev : parent->last;
  if (child->prev != nullptr) child->prev->next = child; else parent->children = child;
  if (before != nullptr) before->prev = child; else parent->last = child;
}

// Unlinked children stay valid for the objects that may represent them.
void replaceChildrenWithText(XmlDocumentData& data, xmlNodePtr node, const std::string& text) {
  // Unlinking moves `node->children` on to the next sibling, which is what ends the loop.
  while (node->children != nullptr) {
    xmlNodePtr child = node->children;
    xmlUnlinkNode(child);
    data.detached.insert(child);
  }
  // xmlNewDocText takes the text literally: "a&amp;b" stays those seven characters and is escaped
  // only on output.
  xmlNodePtr textNode = xmlNewDocText(data.document, xmlText(text));
  textNode->parent = node;
  node->children = node->last = textNode;
}

std::string qualifiedName(const xmlChar* name, xmlNsPtr ns) {
  std::string text = name != nullptr ? reinterpret_cast<const char*>(name) : "";
  // A namespace without a prefix is a default one and leaves the name bare.
  if (ns != nullptr && ns->prefix != nullptr) return reinterpret_cast<const char*>(ns->prefix) + (":" + text);
  return text;
}

// Whether the qualified name of `name` in `ns` is `wanted`, without building it.
bool hasQualifiedName(const xmlChar* name, xmlNsPtr ns, std::string_view wanted) {
  const std::string_view local = name != nullptr ? reinterpret_cast<const char*>(name) : "";
  if (ns == nullptr || ns->prefix == nullptr) return local == wanted;
  const std::string_view prefix = reinterpret_cast<const char*>(ns->prefix);
  // For "xs:int" the sizes are 2 + 1 + 3 = 6. Comparing the length first keeps the index of the
  // colon in range and stops prefix and local name from overlapping.
  return wanted.size() == prefix.size() + 1 + local.size() && wanted.starts_with(prefix) &&
         wanted[prefix.size()] == ':' && wanted.ends_with(local);
}

// Namespace declarations are not found here, because libxml2 keeps them in `nsDef` and not among
// the properties. The type check comes first since other node kinds, such as the document, have no
// such field.
xmlAttrPtr findAttribute(xmlNodePtr node, const std::string& name) {
  if (node->type != XML_ELEMENT_NODE) return nullptr;
  for (xmlAttrPtr at = node->properties; at != nullptr; at = at->next)
    if (hasQualifiedName(at->name, at->ns, name)) return at;
  return nullptr;
}

// Keeps libxml2 from printing the error; XQL notices the failure by the missing result.
void ignoreXPathError(void*, xmlErrorPtr) {}

// Namespace names escaped for as long as a subtree is saved: libxml2 writes them between quotes
// as they stand. The parser keeps "&amp;" in them as a reference but turns "&lt;" into "<", which
// would make the text unreadable, and "&#9;", "&#10;" and "&#13;" into white space that reads back
// as blanks.
class EscapedNamespaces {
 public:
  explicit EscapedNamespaces(xmlNodePtr top) { escape(top); }
  // Frees the escaped copies and puts the original pointers back, so the tree must not lose any of
  // these namespaces while this object lives.
  ~EscapedNamespaces() {
    for (auto& [ns, original] : originals_) {
      xmlFree(const_cast<xmlChar*>(ns->href));
      ns->href = original;
    }
  }
  EscapedNamespaces(const EscapedNamespaces&) = delete;
  EscapedNamespaces& operator=(const EscapedNamespaces&) = delete;

 private:
  void escape(xmlNodePtr node) {
    if (node->type == XML_ELEMENT_NODE)
      for (xmlNsPtr ns = node->nsDef; ns != nullptr; ns = ns->next)
        if (ns->href != nullptr && needsEscapes(reinterpret_cast<const char*>(ns->href))) {
          originals_.emplace_back(ns, ns->href);
          ns->href = xmlStrdup(xmlText(escaped(reinterpret_cast<const char*>(ns->href))));
        }
    // Entity references are not entered: their children belong to the entity's declaration.
    if (node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE)
      for (xmlNodePtr child = node->children; child != nullptr; child = child->next) escape(child);
  }

  static bool needsEscapes(const std::string& text) { return text.find_first_of("<\t\n\r") != std::string::npos; }

  // An ampersand passes unchanged, as escaping it would double the references already present:
  // "a&amp;b<c" becomes "a&amp;b&lt;c".
  static std::string escaped(const std::string& text) {
    std::string result;
    for (char c : text) {
      switch (c) {
        case '<': result += "&lt;"; break;
        case '\t': result += "&#9;"; break;
        case '\n': result += "&#10;"; break;
        case '\r': result += "&#13;"; break;
        default: result += c;
      }
    }
    return result;
  }

  std::vector<std::pair<xmlNsPtr, const xmlChar*>> originals_;
};

}  // namespace

// The node's link to this object cannot be set here, because no shared pointer owns the object
// during construction; XmlDocumentData::wrap or the first call of wrap does it later.
XmlNode::XmlNode(Handle handle) : data_(std::move(handle.data)), node_(handle.node) {}

// `data_` is destroyed after this body, so the native node is still valid here.
XmlNode::~XmlNode() { XmlDocumentData::forget(nativeNode(node_), *this); }

void XmlNode::replaceDocument(Handle handle) {
  // The old link is cleared first, since replacing `data_` may free the old tree together with its
  // node.
  XmlDocumentData::forget(nativeNode(node_), *this);
  data_ = std::move(handle.data);
  node_ = handle.node;
  remembered_ = !weak_from_this().expired();
  XmlDocumentData::remember(nativeNode(node_), *this);
}

XmlNodeType XmlNode::Type() const {
  switch (nativeNode(node_)->type) {
    case XML_ELEMENT_NODE: return XmlNodeType::Element;
    case XML_ATTRIBUTE_NODE: return XmlNodeType::Attribute;
    case XML_TEXT_NODE: return XmlNodeType::Text;
    case XML_CDATA_SECTION_NODE: return XmlNodeType::CDATASection;
    case XML_ENTITY_REF_NODE: return XmlNodeType::EntityReference;
    case XML_PI_NODE: return XmlNodeType::ProcessingInstruction;
    case XML_COMMENT_NODE: return XmlNodeType::Comment;
    case XML_DOCUMENT_NODE: return XmlNodeType::Document;
    case XML_DTD_NODE: return XmlNodeType::DocumentType;
    default: return XmlNodeType::Other;
  }
}

std::string XmlNode::Name() const {
  xmlNodePtr node = nativeNode(node_);
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: return qualifiedName(node->name, node->ns);
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    default: return node->name != nullptr ? reinterpret_cast<const char*>(node->name) : "";
  }
}

std::string XmlNode::Value() const {
  xmlNodePtr node = nativeNode(node_);
  switch (node->type) {
    // The node's own text, read in place.
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return node->content != nullptr ? reinterpret_cast<const char*>(node->content) : "";
    default: return takeXmlString(xmlNodeGetContent(node));
  }
}

// Elements, documents and attributes avoid xmlNodeSetContent, which for an element would free
// children that objects may still represent and would read the value as markup with references.
void XmlNode::SetValue(const std::string& value) {
  xmlNodePtr node = nativeNode(node_);
  if (canHoldChildren(node) || node->type == XML_ATTRIBUTE_NODE)
    replaceChildrenWithText(*data_, node, value);
  else
    xmlNodeSetContent(node, xmlText(value));
}

std::shared_ptr<XmlNode> XmlNode::wrap(void* node) const {
  // Without this step, going to a child and back to its parent would make a second object for this
  // node. An object not owned by a shared pointer stays unremembered and is checked again on the
  // next call.
  if (!remembered_) {
    remembered_ = !weak_from_this().expired();
    XmlDocumentData::remember(nativeNode(node_), const_cast<XmlNode&>(*this));
  }
  return data_->wrap(nativeNode(node));
}

std::shared_ptr<XmlNode> XmlNode::Parent() const { return wrap(nativeNode(node_)->parent); }
std::shared_ptr<XmlNode> XmlNode::FirstChild() const { return wrap(nativeNode(node_)->children); }
std::shared_ptr<XmlNode> XmlNode::NextSibling() const { return wrap(nativeNode(node_)->next); }

int XmlNode::ChildCount() const {
  if (nativeNode(node_)->type == XML_ATTRIBUTE_NODE) return 0;
  int count = 0;
  for (xmlNodePtr at = nativeNode(node_)->children; at != nullptr; at = at->next) ++count;
  return count;
}

std::shared_ptr<XmlNode> XmlNode::Child(int index) const {
  int position = 0;
  // Counting starts at 0, so index 1 passes the first child and answers the second. A negative
  // index, an attribute or a list that ends too soon leads to the exception.
  if (index >= 0 && nativeNode(node_)->type != XML_ATTRIBUTE_NODE)
    for (xmlNodePtr at = nativeNode(node_)->children; at != nullptr; at = at->next)
      if (position++ == index) return wrap(at);
  throw OutOfBoundsException("Child index " + std::to_string(index) + " is out of bounds");
}

// The cast holds because wrap makes an XmlDocument for a document node.
std::shared_ptr<XmlDocument> XmlNode::OwnerDocument() const {
  return std::static_pointer_cast<XmlDocument>(wrap(data_->document));
}

std::shared_ptr<XmlNode> XmlNode::AppendChild(const std::shared_ptr<XmlNode>& child) { return Insert(child, nullptr); }

// All checks come before the first change, so a refused insertion leaves the tree as it was. Both
// nodes must share this document's data, which decides when their memory is freed.
std::shared_ptr<XmlNode> XmlNode::Insert(const std::shared_ptr<XmlNode>& child, const std::shared_ptr<XmlNode>& before) {
  if (child == nullptr) throw NilObjectException("The node to insert is nil");
  if (child->data_ != data_ || (before != nullptr && before->data_ != data_))
    throw XmlException("The node belongs to another document");
  xmlNodePtr parent = nativeNode(node_);
  xmlNodePtr node = nativeNode(child->node_);
  xmlNodePtr next = before != nullptr ? nativeNode(before->node_) : nullptr;
  if (!canHoldChildren(parent) || !canBeChild(node)) throw XmlException("This node cannot be inserted here");
  if (next != nullptr && next->parent != parent) throw XmlException("The reference node is not a child of this node");
  if (isDescendantOrSelf(parent, node)) throw XmlException("A node cannot be inserted into itself");
  if (hasOtherRootElement(parent, node)) throw XmlException("A document has only one root element");
  // Going on would unlink the reference node too and then link the node to itself.
  if (node == next) return child;
  xmlUnlinkNode(node);
  // From here the tree owns the node again; left in the set, it would be freed twice when the
  // document ends.
  data_->detached.erase(node);
  linkBefore(parent, node, next);
  return child;
}

void XmlNode::RemoveChild(const std::shared_ptr<XmlNode>& child) {
  if (child == nullptr) throw NilObjectException("The node to remove is nil");
  xmlNodePtr node = nativeNode(child->node_);
  if (child->data_ != data_ || node->parent != nativeNode(node_)) throw XmlException("The node is not a child of this node");
  xmlUnlinkNode(node);
  // The tree no longer frees this node, so the set takes over its ownership.
  data_->detached.insert(node);
}

std::string XmlNode::GetAttribute(const std::string& name) const {
  xmlAttrPtr attribute = findAttribute(nativeNode(node_), name);
  if (attribute == nullptr) return "";
  // A value of one text node, as the parser leaves most, is read in place.
  if (xmlNodePtr text = attribute->children; text != nullptr && text->next == nullptr && text->type == XML_TEXT_NODE)
    return text->content != nullptr ? reinterpret_cast<const char*>(text->content) : "";
  // A value in several pieces, such as text around an entity reference, is joined by libxml2 into
  // a new string, which takeXmlString frees.
  return takeXmlString(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute)));
}

void XmlNode::SetAttribute(const std::string& name, const std::string& value) {
  xmlNodePtr node = nativeNode(node_);
  if (node->type != XML_ELEMENT_NODE) throw XmlException("Only an element has attributes");
  // An existing attribute keeps its native node and only its text is replaced, so an object that
  // represents it sees the new value.
  if (xmlAttrPtr attribute = findAttribute(node, name)) {
    replaceChildrenWithText(*data_, reinterpret_cast<xmlNodePtr>(attribute), value);
  } else {
    xmlNewProp(node, xmlText(name), xmlText(value));
  }
}

int XmlNode::AttributeCount() const {
  int count = 0;
  if (nativeNode(node_)->type == XML_ELEMENT_NODE)
    for (xmlAttrPtr at = nativeNode(node_)->properties; at != nullptr; at = at->next) ++count;
  return count;
}

std::string XmlNode::ToString() const { return markupOf(nativeNode(node_)); }

std::shared_ptr<XmlNodeList> XmlNode::XQL(const std::string& query) const {
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(data_->document), xmlXPathFreeContext);
  // Relative paths start at this node, while a path such as "/a" starts from the top of the tree.
  context->node = nativeNode(node_);
  context->error = ignoreXPathError;
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(xmlXPathEvalExpression(xmlText(query), context.get()),
                                                                         xmlXPathFreeObject);
  if (result == nullptr) throw XmlException("The query \"" + query + "\" is not valid");
  std::vector<std::shared_ptr<XmlNode>> nodes;
  // A query that yields a number, string or boolean, such as "count(a)", gives an empty list.
  if (result->type == XPATH_NODESET && result->nodesetval != nullptr)
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      xmlNodePtr node = result->nodesetval->nodeTab[i];
      // Namespace entries are xmlNs structures behind a node pointer; they lack the node's layout,
      // so wrap must not see them.
      if (node->type != XML_NAMESPACE_DECL) nodes.push_back(wrap(node));
    }
  return std::make_shared<XmlNodeList>(std::move(nodes));
}

std::string markupOf(xmlNodePtr node) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
  {
    // The inner block limits the escaping to the save; the original names are back before the
    // buffer is read.
    EscapedNamespaces escaped(node);
    xmlSaveTree(save, node);
  }
  // Closing flushes what is still pending into the buffer, so it must precede reading the content.
  xmlSaveClose(save);
  std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
  xmlBufferFree(buffer);
  return text;
}

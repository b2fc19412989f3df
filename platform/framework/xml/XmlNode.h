// A node of an XML document. Nodes are reference types: each keeps its document alive, and one
// document node is always represented by the same object while that object lives.
#pragma once

#include <memory>
#include <string>

class XmlDocument;
class XmlNodeList;
struct XmlDocumentData;

enum class XmlNodeType {
  Element = 1,
  Attribute = 2,
  Text = 3,
  CDATASection = 4,
  EntityReference = 5,
  ProcessingInstruction = 7,
  Comment = 8,
  Document = 9,
  DocumentType = 10,
  Other = 0,
};

class XmlNode : public std::enable_shared_from_this<XmlNode> {
 public:
  // What ties a node object to its document; only the document machinery makes one.
  class Handle {
   private:
    Handle(std::shared_ptr<XmlDocumentData> data, void* node) : data(std::move(data)), node(node) {}
    std::shared_ptr<XmlDocumentData> data;
    void* node;
    friend struct XmlDocumentData;
    friend class XmlNode;
  };

  explicit XmlNode(Handle handle);
  virtual ~XmlNode();
  XmlNode(const XmlNode&) = delete;
  XmlNode& operator=(const XmlNode&) = delete;

  XmlNodeType Type() const;
  // The qualified name as written (prefix included); "#text", "#comment", "#cdata-section",
  // "#document" for the nodes without one.
  std::string Name() const;
  // The text of a text, comment, CDATA or attribute node; of an element or document, the text of
  // all its descendant text and CDATA nodes.
  std::string Value() const;
  // An element's children are replaced by one text node.
  void SetValue(const std::string& value);

  std::shared_ptr<XmlNode> Parent() const;
  std::shared_ptr<XmlNode> FirstChild() const;
  std::shared_ptr<XmlNode> NextSibling() const;
  int ChildCount() const;
  // The child at a 0-based index; OutOfBoundsException outside 0 .. ChildCount - 1.
  std::shared_ptr<XmlNode> Child(int index) const;
  std::shared_ptr<XmlDocument> OwnerDocument() const;

  // Links `child` (a node of this document, moved when it already has a place) as the last
  // child, or before `before`, a child of this node (nil: append). Answers `child`.
  std::shared_ptr<XmlNode> AppendChild(const std::shared_ptr<XmlNode>& child);
  std::shared_ptr<XmlNode> Insert(const std::shared_ptr<XmlNode>& child, const std::shared_ptr<XmlNode>& before);
  // Unlinks a child of this node; it stays usable and can be linked again.
  void RemoveChild(const std::shared_ptr<XmlNode>& child);

  // An element's attribute by qualified name; "" when absent or for any other node.
  std::string GetAttribute(const std::string& name) const;
  void SetAttribute(const std::string& name, const std::string& value);
  int AttributeCount() const;

  // The node's markup, UTF-8, without an XML declaration.
  virtual std::string ToString() const;
  // An XPath query with this node as context; XmlException for a query that does not compile.
  std::shared_ptr<XmlNodeList> XQL(const std::string& query) const;

 protected:
  void* native() const { return node_; }
  const std::shared_ptr<XmlDocumentData>& data() const { return data_; }
  void replaceDocument(Handle handle);
  // The object for a node of this document; this node is remembered as its own object first.
  std::shared_ptr<XmlNode> wrap(void* node) const;

 private:
  std::shared_ptr<XmlDocumentData> data_;
  void* node_;
  // Whether the document's data holds this object for its node already.
  mutable bool remembered_ = false;
  friend struct XmlDocumentData;
};

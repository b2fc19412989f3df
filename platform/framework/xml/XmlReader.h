// Reads an XML document node by node without keeping its tree: libxml2 frees each node once the
// reader has moved past it, so a large file costs little more memory than its largest element.
// Parses as safely as XmlDocument: no network, no DTD loading, no entity declarations, no
// XInclude, libxml2's nesting limit. White space is kept as text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class XmlReader {
 public:
  enum class Node { StartTag, EndTag, Text, Other };

  // Reads `text`, which must outlive the reader.
  explicit XmlReader(const std::string& text);
  explicit XmlReader(std::string&& text) = delete;
  // Reads the file as it goes; IOException when it cannot be opened.
  explicit XmlReader(const std::filesystem::path& file);
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  // Moves to the next node in document order; false after the last. XmlException when the text
  // is not well-formed or declares entities. An empty element gives a start tag and no end tag.
  bool Read();
  Node Kind() const { return kind_; }
  // The qualified name of an element.
  std::string_view Name() const;
  // The text of a text node (character references and the predefined entities replaced).
  std::string_view Text() const;
  bool IsEmptyElement() const;
  // The attribute's value, "" when the element has none of that name.
  std::string Attribute(const std::string& name) const;
  // The markup of the node and its descendants as XmlNode::ToString writes it; the reader stays
  // on the node.
  std::string OuterXml();

 private:
  void* reader_;
  int descriptor_ = -1;
  Node kind_ = Node::Other;
  // The document being read, once its internal subset has been checked.
  void* document_ = nullptr;
};

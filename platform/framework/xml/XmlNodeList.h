// The nodes an XPath query found, in document order.
#pragma once

#include <memory>
#include <vector>

class XmlNode;

class XmlNodeList {
 public:
  explicit XmlNodeList(std::vector<std::shared_ptr<XmlNode>> nodes) : nodes_(std::move(nodes)) {}

  int Length() const { return static_cast<int>(nodes_.size()); }
  // The node at a 0-based index; OutOfBoundsException outside 0 .. Length - 1.
  std::shared_ptr<XmlNode> Item(int index) const;

 private:
  std::vector<std::shared_ptr<XmlNode>> nodes_;
};

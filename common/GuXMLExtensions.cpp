/*
 * Walks a node's sibling chain into a vector whose shared pointers keep the node objects alive.
 */
#include "common/GuXMLExtensions.h"

#include "platform/framework/runtime/Exceptions.h"

namespace GuXMLExtensions {

std::vector<std::shared_ptr<XmlNode>> Children(const std::shared_ptr<XmlNode>& node) {
  if (!node) throw NilObjectException();
  std::vector<std::shared_ptr<XmlNode>> children;
  // An attribute is answered as childless before its child count or links are asked for.
  if (node->Type() == XmlNodeType::Attribute) return children;
  children.reserve(static_cast<std::size_t>(node->ChildCount()));
  for (auto child = node->FirstChild(); child; child = child->NextSibling()) children.push_back(child);
  return children;
}

}  // namespace GuXMLExtensions

#include "common/GuXMLExtensions.h"

#include "platform/framework/Exceptions.h"

namespace GuXMLExtensions {

std::vector<std::shared_ptr<XmlNode>> Children(const std::shared_ptr<XmlNode>& node) {
  if (!node) throw NilObjectException();
  std::vector<std::shared_ptr<XmlNode>> children;
  for (int index = 0; index < node->ChildCount(); ++index) children.push_back(node->Child(index));
  return children;
}

}  // namespace GuXMLExtensions

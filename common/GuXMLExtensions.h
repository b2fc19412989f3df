// Helpers on XML nodes.
#pragma once

#include "platform/framework/xml/XmlNode.h"

#include <memory>
#include <vector>

namespace GuXMLExtensions {

// The node's children of every kind in document order. NilObjectException for a nil node.
std::vector<std::shared_ptr<XmlNode>> Children(const std::shared_ptr<XmlNode>& node);

}  // namespace GuXMLExtensions

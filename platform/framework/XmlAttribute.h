// An attribute node, as an XPath query can answer it.
#pragma once

#include "platform/framework/XmlNode.h"

class XmlAttribute : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

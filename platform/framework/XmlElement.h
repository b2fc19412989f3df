// An element node.
#pragma once

#include "platform/framework/XmlNode.h"

class XmlElement : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

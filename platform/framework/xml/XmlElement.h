// An element node.
#pragma once

#include "platform/framework/xml/XmlNode.h"

class XmlElement : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

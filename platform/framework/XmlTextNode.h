// A text node.
#pragma once

#include "platform/framework/XmlNode.h"

class XmlTextNode : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

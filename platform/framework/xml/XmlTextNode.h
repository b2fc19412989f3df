// A text node.
#pragma once

#include "platform/framework/xml/XmlNode.h"

class XmlTextNode : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

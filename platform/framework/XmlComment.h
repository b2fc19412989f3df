// A comment node.
#pragma once

#include "platform/framework/XmlNode.h"

class XmlComment : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

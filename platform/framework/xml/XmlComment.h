// A comment node.
#pragma once

#include "platform/framework/xml/XmlNode.h"

class XmlComment : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

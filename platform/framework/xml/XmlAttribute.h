// An attribute node, as an XPath query can answer it.
#pragma once

#include "platform/framework/xml/XmlNode.h"

class XmlAttribute : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

// A CDATA section; its value is the text between the markers.
#pragma once

#include "platform/framework/XmlNode.h"

class XmlCDATASection : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

// A CDATA section; its value is the text between the markers.
#pragma once

#include "platform/framework/xml/XmlNode.h"

class XmlCDATASection : public XmlNode {
 public:
  using XmlNode::XmlNode;
};

// What a one-pass read of an XML document (XmlDocument::Read) hands over: the nodes of the tree
// LoadXml would build, in document order, without the tree.
#pragma once

#include "platform/framework/xml/XmlNode.h"

#include <string>
#include <string_view>

class XmlContentHandler {
 public:
  // The attributes of the element that starts; valid during the call only.
  class Attributes {
   public:
    // The value of the attribute of that qualified name, "" when the element has none.
    virtual std::string Value(std::string_view name) const = 0;

   protected:
    ~Attributes() = default;
  };

  virtual ~XmlContentHandler() = default;
  // An element starts, under its qualified name as written; EndElement follows after its
  // children, also for an empty element.
  virtual void StartElement(std::string_view name, const Attributes& attributes) = 0;
  virtual void EndElement() = 0;
  // A node without children: text, CDATA, comment, processing instruction, entity reference or
  // document type (whose declarations are not handed over), with the Value its XmlNode would have
  // (a text node's whole text). The text views are valid during the call only.
  virtual void Leaf(XmlNodeType type, std::string_view value) = 0;
};

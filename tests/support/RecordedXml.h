// The nodes an XML read hands over, one a line with the values of attributes of the given names,
// and the same record made of a tree, to compare the two.
#pragma once

#include "platform/framework/xml/XmlContentHandler.h"
#include "platform/framework/xml/XmlDocument.h"
#include "platform/framework/xml/XmlNodeList.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class RecordedXml : public XmlContentHandler {
 public:
  explicit RecordedXml(std::vector<std::string> names) : names_(std::move(names)) {}

  // The qualified names of the document's attributes, and one it does not hold.
  static std::vector<std::string> AttributeNames(const XmlDocument& document) {
    std::set<std::string> names{"absent"};
    auto attributes = document.XQL("//@*");
    for (int index = 0; index < attributes->Length(); ++index) names.insert(attributes->Item(index)->Name());
    return {names.begin(), names.end()};
  }

  // The record of the tree below `parent`, as a read of it would leave.
  static std::string OfTree(const XmlNode& parent, const std::vector<std::string>& names) {
    RecordedXml record(names);
    record.walk(parent);
    return record.Text();
  }

  const std::string& Text() const { return text_; }

  void StartElement(std::string_view name, const Attributes& attributes) override {
    text_.append("start ").append(name);
    for (const auto& attribute : names_) text_ += " " + attribute + "=[" + attributes.Value(attribute) + "]";
    text_ += '\n';
  }
  void EndElement() override { text_ += "end\n"; }
  void Leaf(XmlNodeType type, std::string_view value) override {
    text_.append(std::to_string(static_cast<int>(type))).append(" [").append(value).append("]\n");
  }

 private:
  class TreeAttributes : public Attributes {
   public:
    explicit TreeAttributes(const XmlNode& element) : element_(element) {}
    std::string Value(std::string_view name) const override { return element_.GetAttribute(std::string(name)); }

   private:
    const XmlNode& element_;
  };

  void walk(const XmlNode& parent) {
    for (auto child = parent.FirstChild(); child; child = child->NextSibling()) {
      if (child->Type() != XmlNodeType::Element) {
        Leaf(child->Type(), child->Value());
        continue;
      }
      StartElement(child->Name(), TreeAttributes(*child));
      walk(*child);
      EndElement();
    }
  }

  std::vector<std::string> names_;
  std::string text_;
};

}  // namespace testing_support

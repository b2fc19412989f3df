#include "app/XmlMarkup.h"

#include "platform/framework/Utf8.h"
#include "platform/framework/XmlNode.h"
#include "platform/framework/XmlNodeList.h"

namespace {

bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Carriage returns and, in attributes, quotes, tabs and line feeds as references: the parser
// would otherwise normalise them away.
std::string escaped(const std::string& text, bool attribute) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\r': out += "&#13;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string attributes(const XmlNode& element) {
  std::string out;
  if (element.AttributeCount() == 0) return out;
  auto list = element.XQL("@*");
  for (int i = 0; i < list->Length(); ++i) {
    auto attribute = list->Item(i);
    out += " " + attribute->Name() + "=\"" + escaped(attribute->Value(), true) + "\"";
  }
  return out;
}

}  // namespace

namespace XmlMarkup {

std::string Of(const XmlNode& node) {
  switch (node.Type()) {
    case XmlNodeType::Text: return escaped(node.Value(), false);
    case XmlNodeType::Element: {
      std::string start = "<" + node.Name() + attributes(node);
      if (node.ChildCount() == 0) return start + "/>";
      std::string out = start + ">";
      for (auto child = node.FirstChild(); child; child = child->NextSibling()) out += Of(*child);
      return out + "</" + node.Name() + ">";
    }
    case XmlNodeType::Document: {
      std::string out;
      for (auto child = node.FirstChild(); child; child = child->NextSibling()) out += Of(*child);
      return out;
    }
    default: return node.ToString();
  }
}

std::string ValidText(const std::string& text) {
  std::u32string points = utf8::Decode(text);
  for (char32_t& c : points)
    if (!isXmlChar(c)) c = utf8::Replacement;
  return utf8::Encode(points);
}

}  // namespace XmlMarkup

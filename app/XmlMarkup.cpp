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
void appendEscaped(const std::string& text, bool attribute, std::string& out) {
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
}

void appendAttributes(const XmlNode& element, std::string& out) {
  if (element.AttributeCount() == 0) return;
  auto list = element.XQL("@*");
  for (int i = 0; i < list->Length(); ++i) {
    auto attribute = list->Item(i);
    out += " " + attribute->Name() + "=\"";
    appendEscaped(attribute->Value(), true, out);
    out += '"';
  }
}

}  // namespace

namespace XmlMarkup {

void Append(const XmlNode& node, std::string& out) {
  switch (node.Type()) {
    case XmlNodeType::Text: return AppendText(node.Value(), out);
    case XmlNodeType::Element:
      out += "<" + node.Name();
      appendAttributes(node, out);
      if (node.ChildCount() == 0) {
        out += "/>";
        return;
      }
      out += '>';
      for (auto child = node.FirstChild(); child; child = child->NextSibling()) Append(*child, out);
      out += "</" + node.Name() + ">";
      return;
    case XmlNodeType::Document:
      for (auto child = node.FirstChild(); child; child = child->NextSibling()) Append(*child, out);
      return;
    default: out += node.ToString();
  }
}

void AppendText(const std::string& text, std::string& out) { appendEscaped(text, false, out); }

std::string ValidText(const std::string& text) {
  std::u32string points = utf8::Decode(text);
  for (char32_t& c : points)
    if (!isXmlChar(c)) c = utf8::Replacement;
  return utf8::Encode(points);
}

}  // namespace XmlMarkup

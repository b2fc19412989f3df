#include "app/XmlMarkup.h"

#include "platform/framework/Utf8.h"

namespace {

bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

namespace XmlMarkup {

// Carriage returns as references: the parser would otherwise normalise them away.
void AppendText(const std::string& text, std::string& out) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
}

std::string ValidText(const std::string& text) {
  std::u32string points = utf8::Decode(text);
  for (char32_t& c : points)
    if (!isXmlChar(c)) c = utf8::Replacement;
  return utf8::Encode(points);
}

}  // namespace XmlMarkup

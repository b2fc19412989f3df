#include "app/XmlMarkup.h"

#include "platform/framework/runtime/Utf8.h"
#include "platform/framework/xml/XmlNode.h"
#include "platform/framework/xml/XmlNodeList.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The reference a character is written as, or nullptr when it is written as itself. Carriage
// returns and, in attributes, quotes, tabs and line feeds are references: the parser would
// otherwise normalise them away.
constexpr const char* referenceFor(char c, bool attribute) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#13;";
    case '"': return attribute ? "&quot;" : nullptr;
    case '\t': return attribute ? "&#9;" : nullptr;
    case '\n': return attribute ? "&#10;" : nullptr;
    default: return nullptr;
  }
}

// The runs between references are appended whole.
void appendEscaped(std::string_view text, bool attribute, std::string& out) {
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char* reference = referenceFor(text[at], attribute);
    if (!reference) continue;
    out.append(text.substr(run, at - run));
    out += reference;
    run = at + 1;
  }
  out.append(text.substr(run));
}

// Whether XML 1.0 carries every character of the text as it is: no control character but tab and
// line ends, and valid UTF-8 without U+FFFE and U+FFFF (surrogates are invalid UTF-8).
bool carriedAsIs(std::string_view text) {
  const bool controls = std::ranges::any_of(text, [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
  });
  return !controls && utf8::IsValid(text) && text.find("\xEF\xBF\xBE") == std::string_view::npos &&
         text.find("\xEF\xBF\xBF") == std::string_view::npos;
}

// What a byte of element content asks for: nothing, a reference, or a closer look (a control
// character, or a byte of a character beyond ASCII).
enum class ContentByte : unsigned char { Plain, Reference, Unusual };

constexpr std::array<ContentByte, 256> kContentBytes = [] {
  std::array<ContentByte, 256> kinds{};
  for (int byte = 0; byte < 256; ++byte)
    kinds[byte] = (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte >= 0x80 ? ContentByte::Unusual
                  : referenceFor(static_cast<char>(byte), false)            ? ContentByte::Reference
                                                                             : ContentByte::Plain;
  return kinds;
}();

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

void AppendValidText(const std::string& text, std::string& out) {
  // ASCII text that XML carries, the common case, in one pass; other text through ValidText.
  const std::size_t start = out.size();
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const ContentByte kind = kContentBytes[static_cast<unsigned char>(text[at])];
    if (kind == ContentByte::Plain) continue;
    if (kind == ContentByte::Unusual) {
      out.resize(start);
      return appendEscaped(ValidText(text), false, out);
    }
    out.append(text, run, at - run);
    out += referenceFor(text[at], false);
    run = at + 1;
  }
  out.append(text, run);
}

std::string ValidText(const std::string& text) {
  if (carriedAsIs(text)) return text;
  std::u32string points = utf8::Decode(text);
  for (char32_t& c : points)
    if (!isXmlChar(c)) c = utf8::Replacement;
  return utf8::Encode(points);
}

}  // namespace XmlMarkup

// The markup of the XML classes' nodes written by our own rules: no whitespace of its own, an
// element without children as an empty-element tag, text escaped so that it reads back as it was.
#pragma once

#include <string>

class XmlNode;

namespace XmlMarkup {

// Adds the markup of the node and its descendants to `out`: a large document is written into one
// text, never copied.
void Append(const XmlNode& node, std::string& out);
// Adds the text, escaped as the content of an element, to `out`.
void AppendText(const std::string& text, std::string& out);
// Text with every character that XML 1.0 cannot carry (control characters, surrogates, U+FFFE,
// U+FFFF, invalid UTF-8) replaced by U+FFFD.
std::string ValidText(const std::string& text);
// Adds ValidText(text) to `out` as AppendText does.
void AppendValidText(const std::string& text, std::string& out);

}  // namespace XmlMarkup

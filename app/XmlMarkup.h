// Text as the content of an element in markup of our own: escaped so that it reads back as it was.
#pragma once

#include <string>

namespace XmlMarkup {

// Adds the text, escaped, to `out`.
void AppendText(const std::string& text, std::string& out);
// Text with every character that XML 1.0 cannot carry (control characters, surrogates, U+FFFE,
// U+FFFF, invalid UTF-8) replaced by U+FFFD.
std::string ValidText(const std::string& text);

}  // namespace XmlMarkup

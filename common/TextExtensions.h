// Text escaped for use in a URL.
#pragma once

#include <string>

namespace TextExtensions {

// Line ends become CR LF, then every byte except letters, digits, "-", "_", "." and "~" is
// written as "%" and two hexadecimal digits (UTF-8 bytes of other characters included).
std::string URLEncode(const std::string& text);

}  // namespace TextExtensions

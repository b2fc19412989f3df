// Text helpers shared by the program.
#pragma once

#include <cstdint>
#include <string>

namespace StringLib {

// The MD5 digest of the text's bytes as 32 upper-case hexadecimal digits: the key of feed items
// and the name of history files.
std::string StringMD5(const std::string& text);
// The leading number of the text truncated toward zero; 0 when there is none.
std::int64_t IntegerValue(const std::string& text);
// Every occurrence of `part` removed, ignoring case.
std::string RemoveAll(const std::string& text, const std::string& part);

}  // namespace StringLib

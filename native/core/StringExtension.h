// Tests on texts that ignore letter case, and short human-readable byte counts.
#pragma once

#include <cstdint>
#include <string>

namespace StringExtension {

bool Contains(const std::string& text, const std::string& part);
// Lengths count characters; an empty prefix or suffix is in every text.
bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
// "Zero KB", "1 byte", "999 bytes", then the first of KB (a whole number), MB (one decimal),
// GB, TB, PB and EB (two decimals) in which the count rounds below 1024 (binary) or 1000.
std::string FormatSize(std::uint64_t bytes, bool binary);

}  // namespace StringExtension

// Small parsers of the text of Linux fact files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

// The text with white space (and NUL bytes) removed at both ends.
std::string Trimmed(const std::string& text);
// The values of every "name : value" line whose name is `name` (white space around both ignored),
// as /proc/cpuinfo and /proc/meminfo write them, in file order.
std::vector<std::string> FieldValues(const std::string& text, const std::string& name);
// The value of a KEY=value line of an os-release file, its quotes and backslash escapes removed.
std::optional<std::string> AssignmentValue(const std::string& text, const std::string& key);
// The leading decimal number of the text (after blanks); nothing when it starts with none or is
// not finite.
std::optional<double> LeadingNumber(const std::string& text);
// Valid UTF-8 with control characters other than tab and line feed left out; invalid bytes become U+FFFD.
std::string CleanText(const std::string& text);

}  // namespace tools

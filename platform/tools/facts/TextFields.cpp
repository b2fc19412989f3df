/*
 * Picks values out of text that is already in memory, without touching files. The line parsers
 * trim through Trimmed and report a missing value as an empty list or nullopt, and CleanText makes
 * text fit for output by stepping through it one UTF-8 sequence at a time.
 */
#include "platform/tools/facts/TextFields.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tools {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0'; }

// Bytes of the valid UTF-8 sequence at `at`, 0 when there is none.
std::size_t sequenceLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms, and leads from 0xF5
  // up would pass U+10FFFF.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                     : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  if (length == 1) return 1;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  // Some second bytes are wrong after certain leads: low ones after 0xE0 and 0xF0 make overlong
  // forms, high ones after 0xED make surrogates, and high ones after 0xF4 pass U+10FFFF.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second >= 0x90))
    return 0;
  return length;
}

}  // namespace

std::string Trimmed(const std::string& text) {
  std::size_t start = 0, end = text.size();
  while (start < end && isBlank(text[start])) ++start;
  while (end > start && isBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

std::vector<std::string> FieldValues(const std::string& text, const std::string& name) {
  std::vector<std::string> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Only the first colon splits the line, so a value may contain colons itself.
    const auto colon = line.find(':');
    if (colon != std::string::npos && Trimmed(line.substr(0, colon)) == name) values.push_back(Trimmed(line.substr(colon + 1)));
  }
  return values;
}

std::optional<std::string> AssignmentValue(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    line = Trimmed(line);
    // The "=" is part of the comparison, so the key VERSION does not match a VERSION_ID line. The
    // first matching line decides.
    if (line.compare(0, key.size() + 1, key + "=") != 0) continue;
    const std::string raw = line.substr(key.size() + 1);
    std::string value;
    char quote = 0;
    // `quote` holds the open quote character, or 0 outside quotes. The raw text "A \"B\"" gives A
    // "B": the outer quotes only switch the state, and each backslash adds the next character as
    // it is. Inside single quotes a backslash is ordinary text.
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      if (quote == 0 && (c == '"' || c == '\'')) {
        quote = c;
      } else if (c == quote) {
        quote = 0;
      } else if (c == '\\' && quote != '\'' && i + 1 < raw.size()) {
        value += raw[++i];
      } else {
        value += c;
      }
    }
    return value;
  }
  return std::nullopt;
}

std::optional<double> LeadingNumber(const std::string& text) {
  const std::string trimmed = Trimmed(text);
  // strtod would also take signs, "inf" and "nan", so the first character must be a digit or a
  // point.
  if (trimmed.empty() || !(std::isdigit(static_cast<unsigned char>(trimmed[0])) || trimmed[0] == '.')) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(trimmed.c_str(), &end);
  if (end == trimmed.c_str() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string CleanText(const std::string& text) {
  std::string clean;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) {
      clean += "\xEF\xBF\xBD";
      // Only one byte is passed over, so a valid sequence starting right after a bad byte is still
      // found.
      ++at;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[at]);
    if (length > 1 || (c >= 0x20 && c != 0x7F) || c == '\t' || c == '\n') clean.append(text, at, length);
    at += length;
  }
  return clean;
}

}  // namespace tools

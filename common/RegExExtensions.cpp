#include "common/RegExExtensions.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/regex/RegEx.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

namespace {

// The character of one entity body ("amp", "#38", "#x26"), or "" when it is not one we decode.
std::string entityText(std::string_view body) {
  if (body.size() > 1 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return "";
    char copy[9] = {};
    digits.copy(copy, digits.size());
    char* end = nullptr;
    unsigned long code = std::strtoul(copy, &end, hex ? 16 : 10);
    return *end == '\0' && code != 0 ? Chr(static_cast<std::uint32_t>(code)) : "";
  }
  static const struct {
    std::string_view name;
    const char* text;
  } named[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
  for (const auto& entity : named)
    if (body == entity.name) return entity.text;
  return "";
}

std::string decodeEntities(std::string text) {
  if (text.find('&') == std::string::npos) return text;
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t amp = text.find('&', at);
    std::size_t semicolon = amp == std::string::npos ? amp : text.find(';', amp);
    if (semicolon == std::string::npos) break;
    const std::string decoded = entityText(std::string_view(text).substr(amp + 1, semicolon - amp - 1));
    result.append(text, at, amp - at);
    result += decoded.empty() ? "&" : decoded;
    at = decoded.empty() ? amp + 1 : semicolon + 1;
  }
  result.append(text, at);
  return result;
}

// The text without the white space at its ends, trimmed in place when it is valid UTF-8.
std::string trimmed(std::string text) {
  if (!utf8::IsValid(text)) return Trim(text);
  const std::string_view inside = utf8::TrimSpaces(text);
  const auto start = static_cast<std::size_t>(inside.data() - text.data());
  text.erase(start + inside.size());
  text.erase(0, start);
  return text;
}

// The expression ReplaceAllRegEx replaces with.
std::unique_ptr<RegEx> replacing(const std::string& pattern, const std::string& replacement) {
  auto expression = std::make_unique<RegEx>();
  expression->SearchPattern = pattern;
  expression->ReplacementPattern = replacement;
  expression->Options.DotMatchAll = true;
  expression->Options.TreatTargetAsOneLine = true;
  expression->Options.ReplaceAllMatches = true;
  return expression;
}

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Every "<br", optional white space, an optional "/" and ">" (letter case ignored) made a line end,
// into `result`; false, with `result` untouched, when there is none.
bool withLineBreaks(std::string_view text, std::string& result) {
  std::size_t at = 0;
  for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
    if (open + 2 >= text.size() || ascii::lower(text[open + 1]) != 'b' || ascii::lower(text[open + 2]) != 'r') continue;
    std::size_t end = open + 3;
    while (end < text.size() && isAsciiSpace(text[end])) ++end;
    if (end < text.size() && text[end] == '/') ++end;
    if (end >= text.size() || text[end] != '>') continue;
    result.append(text, at, open - at).append("\n");
    at = end + 1;
  }
  if (at == 0) return false;
  result.append(text, at);
  return true;
}

// Comments ("<!--" to the next "-->") and tags (a "<", a letter, "/", "!" or "?", then anything but
// "<" and ">" up to a ">") removed from left to right; any other "<" stays. One pass: the next "-->"
// is looked for again only once the scan has passed it.
std::string withoutTags(std::string_view text) {
  std::string result;
  std::size_t at = 0;
  std::size_t commentEnd = 0;
  std::size_t open = text.find('<');
  while (open != std::string::npos) {
    std::size_t end = std::string::npos;
    if (text.substr(open).starts_with("<!--")) {
      if (commentEnd != std::string::npos && commentEnd < open + 4) commentEnd = text.find("-->", open + 4);
      if (commentEnd != std::string::npos) end = commentEnd + 3;
    }
    if (end == std::string::npos && open + 1 < text.size()) {
      char first = ascii::lower(text[open + 1]);
      if ((first >= 'a' && first <= 'z') || text[open + 1] == '/' || text[open + 1] == '!' || text[open + 1] == '?') {
        std::size_t stop = text.find_first_of("<>", open + 2);
        if (stop != std::string::npos && text[stop] == '>') end = stop + 1;
      }
    }
    if (end == std::string::npos) {
      open = text.find('<', open + 1);
      continue;
    }
    result.append(text, at, open - at);
    at = end;
    open = text.find('<', end);
  }
  result.append(text, at);
  return result;
}

}  // namespace

namespace RegExExtensions {

std::string ReplaceAllRegEx(const std::string& text, const std::string& pattern, const std::string& replacement) {
  return replacing(pattern, replacement)->Replace(text);
}

std::shared_ptr<RegExMatch> MatchWhole(const std::string& text, const std::string& pattern) {
  // Each pattern is compiled once per thread: dates are read with a few patterns, many times.
  thread_local std::map<std::string, std::unique_ptr<RegEx>> expressions;
  auto& expression = expressions[pattern];
  if (!expression) {
    expression = std::make_unique<RegEx>();
    expression->SearchPattern = "\\A(?:" + pattern + ")\\z";
    expression->Options.CaseSensitive = true;
    expression->Options.TreatTargetAsOneLine = true;
  }
  return expression->Search(text);
}

std::string RemoveTags(const std::string& text) { return trimmed(decodeEntities(StripTags(text))); }

std::string StripTags(const std::string& text) {
  std::string broken;
  return withoutTags(withLineBreaks(text, broken) ? std::string_view(broken) : std::string_view(text));
}

}  // namespace RegExExtensions

#include "common/RegExExtensions.h"

#include "platform/framework/RegEx.h"
#include "platform/framework/TextFunctions.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The character of one entity body ("amp", "#38", "#x26"), or "" when it is not one we decode.
std::string entityText(const std::string& body) {
  if (body.size() > 1 && body[0] == '#') {
    bool hex = body[1] == 'x' || body[1] == 'X';
    std::string digits = body.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return "";
    char* end = nullptr;
    unsigned long code = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
    return *end == '\0' && code != 0 ? Chr(static_cast<std::uint32_t>(code)) : "";
  }
  static const struct {
    const char* name;
    const char* text;
  } named[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
  for (const auto& entity : named)
    if (body == entity.name) return entity.text;
  return "";
}

std::string decodeEntities(const std::string& text) {
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t amp = text.find('&', at);
    std::size_t semicolon = amp == std::string::npos ? amp : text.find(';', amp);
    if (semicolon == std::string::npos) break;
    std::string decoded = entityText(text.substr(amp + 1, semicolon - amp - 1));
    result.append(text, at, amp - at);
    result += decoded.empty() ? "&" : decoded;
    at = decoded.empty() ? amp + 1 : semicolon + 1;
  }
  return result.append(text, at);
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

std::string RemoveTags(const std::string& text) {
  // Compiled once per thread: every item of a feed page may be made plain.
  thread_local const auto lineBreaks = replacing(R"(<br\s*/?>)", "\n");
  thread_local const auto tags = replacing(R"(<!--.*?-->|<[a-z/!?][^<>]*>)", "");
  // Text without "<b" has no line break to replace (the tags' pass refuses what is no UTF-8 as the
  // line breaks' would).
  const bool breaks = text.find("<b") != std::string::npos || text.find("<B") != std::string::npos;
  return Trim(decodeEntities(tags->Replace(breaks ? lineBreaks->Replace(text) : text)));
}

}  // namespace RegExExtensions

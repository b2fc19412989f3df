// Regular-expression helpers on text.
#pragma once

#include "platform/framework/regex/RegExMatch.h"

#include <memory>
#include <string>

namespace RegExExtensions {

// Every match of `pattern` (dot matching line ends, anchors only at the ends of the text, letter
// case ignored) replaced by `replacement`, from left to right without overlap. RegExException
// for a pattern that does not compile.
std::string ReplaceAllRegEx(const std::string& text, const std::string& pattern, const std::string& replacement);
// Markup made plain text: line breaks (<br>, <br/>, <br />) become line ends, tags and comments
// are removed, the common character entities are decoded and the ends are trimmed. A "<" that
// opens no tag, as in "1 < 2 and 3 > 2", stays.
std::string RemoveTags(const std::string& text);
// Only the first two steps: line breaks as line ends and the tags and comments removed; entities
// and the ends are left as they are.
std::string StripTags(const std::string& text);

// The match of `pattern` over the whole text, letter case respected, or nil.
std::shared_ptr<RegExMatch> MatchWhole(const std::string& text, const std::string& pattern);

}  // namespace RegExExtensions

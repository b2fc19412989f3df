// A Perl-compatible regular expression over UTF-8 text. The pattern is compiled on the first
// search and again only after the pattern or the options change.
#pragma once

#include "platform/framework/regex/RegExMatch.h"
#include "platform/framework/regex/RegExOptions.h"

#include <memory>
#include <string>

class RegEx {
 public:
  RegEx();
  ~RegEx();
  RegEx(const RegEx&) = delete;
  RegEx& operator=(const RegEx&) = delete;

  std::string SearchPattern;
  // "\1" or "$1" stand for a sub-expression (0 is the whole match), "\\" for a backslash.
  std::string ReplacementPattern;
  RegExOptions Options;
  // Byte offset where Search without a target goes on; set after each search.
  int SearchStartPosition = 0;

  // The first match at or after the byte offset `start`, or nil. RegExException for a pattern
  // that does not compile, a target that is not UTF-8 or a search that exceeds its limits.
  std::shared_ptr<RegExMatch> Search(const std::string& target, int start = 0);
  // Goes on in the last target after the last match.
  std::shared_ptr<RegExMatch> Search();
  // The target with the first match at or after `start` replaced, or every match with
  // ReplaceAllMatches; matches are found from left to right without overlap.
  std::string Replace(const std::string& target, int start = 0);

 private:
  struct Compiled;
  const Compiled& compiled();
  // The match at or after `start`; after an empty match at `start`, a non-empty one there or a
  // match further on.
  bool find(const std::string& target, std::size_t start, bool afterEmpty);
  std::shared_ptr<RegExMatch> lastMatch(const std::string& target) const;
  std::string expandReplacement(const std::string& target) const;

  std::unique_ptr<Compiled> compiled_;
  std::string target_;
  bool lastMatchEmpty_ = false;
};

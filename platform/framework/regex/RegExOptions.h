// How a RegEx searches and replaces. The defaults are the framework's: letters compare without
// regard to case, quantifiers are greedy, ^ and $ also match at line ends, an empty match counts.
#pragma once

struct RegExOptions {
  bool CaseSensitive = false;
  bool Greedy = true;
  bool MatchEmpty = true;
  bool ReplaceAllMatches = false;
  // The dot also matches line ends.
  bool DotMatchAll = false;
  // ^ and $ match only at the start and end of the target.
  bool TreatTargetAsOneLine = false;

  friend bool operator==(const RegExOptions&, const RegExOptions&) = default;
};

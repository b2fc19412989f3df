// One match of a RegEx: sub-expression 0 is the whole match, then the pattern's groups.
#pragma once

#include <string>
#include <utility>
#include <vector>

class RegExMatch {
 public:
  // Each group as (byte offset in the target or -1 when it took no part, text).
  explicit RegExMatch(std::vector<std::pair<int, std::string>> groups) : groups_(std::move(groups)) {}

  int SubExpressionCount() const { return static_cast<int>(groups_.size()); }
  // OutOfBoundsException outside 0 .. SubExpressionCount - 1; "" for a group without a part.
  const std::string& SubExpressionString(int index) const;
  // The group's 0-based byte offset in the target, -1 for a group without a part.
  int SubExpressionStartB(int index) const;

 private:
  const std::pair<int, std::string>& group(int index) const;
  std::vector<std::pair<int, std::string>> groups_;
};

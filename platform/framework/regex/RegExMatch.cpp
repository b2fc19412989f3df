/*
 * Looks up sub-expressions through one checked accessor, so a negative index or one equal to the
 * count throws before the vector is read.
 */
#include "platform/framework/regex/RegExMatch.h"

#include "platform/framework/runtime/Exceptions.h"

const std::pair<int, std::string>& RegExMatch::group(int index) const {
  if (index < 0 || index >= SubExpressionCount())
    throw OutOfBoundsException("Sub-expression " + std::to_string(index) + " is out of bounds");
  return groups_[static_cast<std::size_t>(index)];
}

const std::string& RegExMatch::SubExpressionString(int index) const { return group(index).second; }

int RegExMatch::SubExpressionStartB(int index) const { return group(index).first; }

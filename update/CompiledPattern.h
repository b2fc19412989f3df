// A regular expression built once and kept for the life of the process (RegEx compiles it on the
// first search and keeps it).
#pragma once

#include "platform/framework/regex/RegEx.h"

namespace Tide {

struct CompiledPattern {
  explicit CompiledPattern(const char* pattern) { regex.SearchPattern = pattern; }
  RegEx regex;
};

}  // namespace Tide

// The property list inside a tool's output: from the first "<?xml version=" (when there is one) to
// the character after the first "</plist>" that follows (when there is one). Markers are found
// byte-wise without regard to letter case, so any bytes (a binary list) pass through safely.
#pragma once

#include <string>

namespace sysinfo {

std::string CutPropertyListText(const std::string& text);

}  // namespace sysinfo

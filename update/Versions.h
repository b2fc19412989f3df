// Version texts and the numbers by which the updater orders them. Stage codes: 0 development (d),
// 1 alpha (a), 2 beta (b), 3 final.
#pragma once

#include <string>

namespace Tide {

// ((major * 1000 + minor) * 1000 + bug) + the stage's offset (d 0, a 0.1, b 0.2, final 0.4) + the
// non-release number / 10000, read from the first line of the text that has the version form; 0
// for "". TideException for a text without such a line.
double VersionToDouble(const std::string& version);
// "1.2", "1.2.3", "1.2.3 (45)" for final releases, "1.2b4", "1.2d0" for the others.
std::string VersionStringFor(int major, int minor, int bug, int stage, int nonRelease);
// The running application's version text.
std::string AppVersionString();

}  // namespace Tide

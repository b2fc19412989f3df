// The program's look: a theme bundle (palette, fonts and scroller placement as GNUstep theme
// defaults) drawn by a theme class of ours (flat rounded buttons and fields, flat tabs, a thin rule
// for a menu separator).
#pragma once

#include <filesystem>

namespace appkit {

// Selects the theme bundle at `bundle` through the registered GSTheme default, so GNUstep loads it
// as our theme class when it first draws. Nothing changes when no bundle is there.
void useTheme(const std::filesystem::path& bundle);

}  // namespace appkit

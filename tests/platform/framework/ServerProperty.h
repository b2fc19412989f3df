// Properties of X windows and the screen as the test's X server holds them, apart from the framework's headers (X11
// names a type Window).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gui_testing {

// The 32-bit items of the property `name` of the X window `window`, whatever its type; none when
// it is not set.
std::vector<unsigned long> serverProperty(unsigned long window, const std::string& name);
// The names of the atoms in the property `name` of `window`.
std::vector<std::string> serverAtoms(unsigned long window, const std::string& name);

// Handles the program's events until `done` holds, woken by each change of a property of `window`
// as well as by the program's own events; each wait lasts until the 20 s ceiling.
bool waitForProperties(unsigned long window, const std::function<bool()>& done);

// Asks the window manager to give the X window `window` that size, as a pager asks it
// (_NET_MOVERESIZE_WINDOW): the window manager keeps what the window's hints ask for.
void serverAskSize(unsigned long window, int width, int height);

// The colours (0xRRGGBB) of the row `row` of `window` as the server shows it, left to right, the
// last row at -1; none when the window is not on the screen.
std::vector<std::uint32_t> serverRow(unsigned long window, int row);

// Writes the whole screen as the PNG file `name` in the test's folder (and in $GULLRAKE_SCREENSHOT_DIR).
void serverScreenshot(const std::string& name);

}  // namespace gui_testing

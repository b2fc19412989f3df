// Where the preferences window's "+" and its feed list's rows are on the screen, found from the
// window's pixels as another X client sees them.
#pragma once

#include <X11/Xlib.h>

#include <utility>

namespace app_testing {

// The list's first row lies this far above the "+" segment's middle; each next row this much lower.
inline constexpr int kFirstRowAbove = 138, kFeedRowHeight = 24;

// The middle of the "+" segment on the screen once the window manager has placed `window` and the
// program has drawn it, key or dimmed (its bottom in the light window colour, the same at two looks
// in a row); a test failure when it is not drawn within 30 s.
std::pair<int, int> plusOnScreen(Display* display, Window window);

// Whether the program draws the preferences window `window` as its key window: its "+" at full
// contrast, not dimmed as in a window that is neither key nor main.
bool drawnKey(Display* display, Window window);

// Once the program draws the preferences window `window` as key (within 30 s), clicks its "+" with
// `click` (x, y on the screen) and waits for the new row, whose address then takes what is typed;
// whether the row came within 30 s.
bool addRowWith(Display* display, Window window, void (*click)(Display*, int, int));

}  // namespace app_testing

// Where the test's X server shows a native window, apart from the framework's headers (X11 names a
// type Window).
#pragma once

#include <objc/runtime.h>

#include <optional>
#include <ostream>

namespace gui_testing {

struct Place {
  int left, top, width, height;  // of the window's content, top-left screen coordinates
  bool operator==(const Place&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << p.width << "x" << p.height << " at " << p.left << "," << p.top;
}

// The content's place on the screen once the window manager has framed the window (its frame
// extents are set) and GNUstep has taken the frame it was given; nothing until then, for at most
// 20 s of handling events.
std::optional<Place> placeOnServer(id window);

// Returns once the server has handled what GNUstep has asked of it so far.
void handledRequests();

// Whether the window is mapped and no window stacked above it covers the middle of it.
bool showsOnTop(id window);

// Whether the window shows on top where GNUstep's frame of it says, so that a point reckoned from the
// frame lands on it. GNUstep takes each place the window manager reports, and a report of an earlier
// place can come after the window was moved: a menu just opened under its head is then still
// framed at the corner of the screen, though the server shows it under the head.
bool showsOnTopWhereItIsPlaced(id window);

// Whether the window manager has given the window the keyboard focus.
bool hasInputFocus(id window);

}  // namespace gui_testing

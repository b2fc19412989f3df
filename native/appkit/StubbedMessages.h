// Messages GNUstep answers without doing anything: the setter is taken and dropped, and the getter
// answers the same value whatever was set. Members that send them answer what GNUstep answers, given
// here as text, with the reason.
#pragma once

#include <string_view>

namespace Cocoa {

struct StubbedMessage {
  std::string_view className;
  std::string_view setter;
  std::string_view getter;
  std::string_view answer;
  std::string_view reason;
};

inline constexpr StubbedMessage kStubbedMessages[] = {
    {"NSWindow", "setCollectionBehavior:", "collectionBehavior", "0",
     "GNUstep keeps no collection behaviour: it has no Spaces, no window cycling of its own and no "
     "full-screen windows, so every bit reads clear"},
    {"NSWindow", "setAspectRatio:", "aspectRatio", "{1, 1}",
     "GNUstep keeps no frame aspect ratio and gives the window manager none; a resize keeps no ratio"},
    {"NSWindow", "setContentAspectRatio:", "contentAspectRatio", "{1, 1}",
     "GNUstep keeps no content aspect ratio and gives the window manager none; a resize keeps no ratio"},
    {"NSWindow", "setShowsResizeIndicator:", "showsResizeIndicator", "1",
     "GNUstep draws no resize indicator of its own: the window manager's frame resizes the window, "
     "and the getter answers YES for every window"},
};

}  // namespace Cocoa

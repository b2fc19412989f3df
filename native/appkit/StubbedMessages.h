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
    {"NSWindow", "setShowsResizeIndicator:", "showsResizeIndicator", "1",
     "GNUstep draws no resize indicator of its own: the window manager's frame resizes the window, "
     "and the getter answers YES for every window"},
};

}  // namespace Cocoa

// Messages of the original platform that GNUstep cannot carry out by any road: a member that would
// send one answers its type's zero (nil, false, 0) and sends nothing. Each entry gives the reason.
#pragma once

#include "platform/objc/Message.h"

#include <algorithm>
#include <string_view>

namespace Cocoa {

struct UnsupportedMessage {
  std::string_view className;
  std::string_view selector;
  std::string_view reason;
};

inline constexpr UnsupportedMessage kUnsupportedMessages[] = {
    {"NSMenu", "minimumWidth", "GNUstep's menu view takes the width of its widest item and keeps no minimum"},
    {"NSMenu", "setMinimumWidth:", "GNUstep's menu view takes the width of its widest item and keeps no minimum"},
    {"NSMenu", "setShowsStateColumn:", "GNUstep's menu view always keeps room for the state images"},
    {"NSMenuItem", "view", "GNUstep's menu view draws each item with a cell and hosts no views in items"},
    {"NSMenuItem", "setView:", "GNUstep's menu view draws each item with a cell and hosts no views in items"},
    {"NSApplication", "helpMenu", "GNUstep's application keeps no help menu of its own (Help is an item like any other)"},
    {"NSApplication", "setHelpMenu:", "GNUstep's application keeps no help menu of its own (Help is an item like any other)"},
};

template <objc::Name C, objc::Name S>
constexpr bool isUnsupported() {
  return std::ranges::any_of(kUnsupportedMessages, [](const UnsupportedMessage& entry) {
    return entry.className == std::string_view(C.text) && entry.selector == std::string_view(S.text);
  });
}

// Sends S to the receiver (an instance of C) unless the table lists it; then R's zero.
template <class R, objc::Name C, objc::Name S, class... A>
R sendSupported(::id receiver, A... args) {
  if constexpr (isUnsupported<C, S>()) return R();
  else return objc::send<R, S>(receiver, args...);
}

}  // namespace Cocoa

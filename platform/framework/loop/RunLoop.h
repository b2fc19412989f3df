// GNUstep's run loop of the main thread and the modes in which the program's sources are served.
#pragma once

#include "platform/objc/Message.h"

#include <array>

namespace runloop {

id current();
id defaultMode();
// The default, modal-panel and event-tracking modes: sources in all three are served while a modal
// window or a menu runs its own loop.
const std::array<id, 3>& servedModes();

}  // namespace runloop

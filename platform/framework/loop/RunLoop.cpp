/*
 * Gives timers and other sources the calling thread's run loop and one shared list of modes, built
 * on first use, to be added to.
 */
#include "platform/framework/loop/RunLoop.h"

extern "C" {
extern id NSDefaultRunLoopMode;
extern id NSModalPanelRunLoopMode;
extern id NSEventTrackingRunLoopMode;
}

namespace runloop {

id current() { return objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">()); }

id defaultMode() { return NSDefaultRunLoopMode; }

const std::array<id, 3>& servedModes() {
  static const std::array<id, 3> modes{NSDefaultRunLoopMode, NSModalPanelRunLoopMode, NSEventTrackingRunLoopMode};
  return modes;
}

}  // namespace runloop

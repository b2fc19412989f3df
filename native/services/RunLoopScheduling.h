// Where a native object was scheduled in a run loop, so that its removal undoes exactly that.
#pragma once

#include "platform/objc/Message.h"

#include <memory>
#include <string>

namespace Cocoa {

class NSRunLoop;

class RunLoopScheduling {
 public:
  // "scheduleInRunLoop:forMode:" with the main run loop and its default mode.
  void Schedule(::id target);
  // "removeFromRunLoop:forMode:" with the run loop and mode of Schedule; never scheduled, the
  // current thread's run loop in the common modes.
  void Remove(::id target);

 private:
  std::shared_ptr<NSRunLoop> loop_;
  std::string mode_;
};

}  // namespace Cocoa

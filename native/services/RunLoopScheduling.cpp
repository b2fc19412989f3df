/*
 * Schedules a native object in the main run loop and keeps the loop and mode for its removal.
 */
#include "native/services/RunLoopScheduling.h"

#include "native/core/Frameworks.h"
#include "native/foundation/NSRunLoop.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

void RunLoopScheduling::Schedule(::id target) {
  loop_ = NSRunLoop::Main();
  mode_ = StringConstant("NSDefaultRunLoopMode");
  objc::send<void, "scheduleInRunLoop:forMode:">(target, loop_->Id(), objc::string(mode_));
}

void RunLoopScheduling::Remove(::id target) {
  // loop_ also serves as the mark of being scheduled; once it is reset, a second Remove takes the
  // fallback pair.
  auto loop = loop_ != nullptr ? loop_ : NSRunLoop::Current();
  const std::string mode = loop_ != nullptr ? mode_ : StringConstant("NSRunLoopCommonModes");
  objc::send<void, "removeFromRunLoop:forMode:">(target, loop->Id(), objc::string(mode));
  loop_.reset();
}

}  // namespace Cocoa

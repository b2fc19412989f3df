// A native run loop: the calling thread's or the main thread's.
#pragma once

#include "native/corefoundation/CFRunLoop.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSPort.h"
#include "native/foundation/NSTimer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSRunLoop : public NSObject {
 public:
  using NSObject::NSObject;

  // Never nullptr: a null answer leaves a wrapper of nil. Every call makes a new wrapper.
  static std::shared_ptr<NSRunLoop> Current();
  static std::shared_ptr<NSRunLoop> Main();
  static std::string NSDefaultRunLoopMode();
  static std::string NSRunLoopCommonModes();

  // Object arguments are sent as nil when absent.
  void AcceptInput(const std::string& mode, const std::shared_ptr<NSDate>& limit);
  // Nothing is sent for an absent port or timer (GNUstep raises on nil).
  void AddPort(const std::shared_ptr<NSPort>& port, const std::string& mode);
  void AddTimer(const std::shared_ptr<NSTimer>& timer, const std::string& mode);
  void CancelPerformSelector(const std::string& selectorName, const std::shared_ptr<NSObject>& target,
                             const std::shared_ptr<NSObject>& argument);
  void CancelPerformSelectors(const std::shared_ptr<NSObject>& target);
  // The Core Foundation run loop underneath, never nullptr; on this platform the run loop itself.
  std::shared_ptr<CoreFoundation::CFRunLoop> CFRunLoop() const;
  std::string CurrentMode() const;
  // nullptr when the mode has no limit date.
  std::shared_ptr<NSDate> LimitDate(const std::string& mode);
  // Performs the selector on the target with the argument in a later pass of the loop in one of
  // the modes (none for an empty list); lower orders go first.
  void PerformSelector(const std::string& selectorName, const std::shared_ptr<NSObject>& target,
                       const std::shared_ptr<NSObject>& argument, std::uint32_t order, const std::vector<std::string>& modes);
  void RemovePort(const std::shared_ptr<NSPort>& port, const std::string& mode);
  // Runs until no input source is left, possibly for ever.
  void Run();
  void Run(const std::shared_ptr<NSDate>& limit);
  // One pass in the mode; false when it had nothing to run.
  bool Run(const std::string& mode, const std::shared_ptr<NSDate>& limit);

 private:
  static Class ClassRef();
};

}  // namespace Cocoa

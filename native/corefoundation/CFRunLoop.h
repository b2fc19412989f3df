// A run loop, made around a run-loop reference. Sources are added, tested and removed in the
// common modes; a Nil source, or one or a run loop holding no reference, changes nothing and is
// contained in nothing, without calling the platform.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cf/CFRunLoop.h"

#include <memory>

namespace CoreFoundation {

class CFRunLoopSource;

class CFRunLoop : public CFType {
 public:
  CFRunLoop(CFTypeRef reference, bool hasOwnership);

  virtual void AddSource(const CFRunLoopSource* source);
  virtual bool ContainsSource(const CFRunLoopSource* source) const;
  virtual void RemoveSource(const CFRunLoopSource* source);

  std::uint64_t Event_ClassID() const override { return ClassID(); }
  // "CFRunLoopGetTypeID", resolved and asked once.
  static std::uint64_t ClassID();
  // A new wrapper, with a retain of its own, on the calling thread's or the main thread's run loop.
  static std::shared_ptr<CFRunLoop> Current();
  static std::shared_ptr<CFRunLoop> Main();
  // The platform's default mode, not retained; null when the system bundle exports none, and
  // NilObjectException without the system bundle.
  static CFStringRef DefaultMode();

 private:
  static CFStringRef CFRunLoopCommonModes();
  // Calls the named function with the run loop, the source and the common modes; nothing (0) when
  // either holds no reference or there are no common modes.
  template <class Result>
  Result InCommonModes(const char* function, const CFRunLoopSource* source) const;
  CFRunLoopRef runLoop() const { return static_cast<CFRunLoopRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreFoundation

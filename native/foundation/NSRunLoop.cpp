/*
 * Drives a native run loop through the object behind the wrapper. Current and Main give the
 * starting point; ports, timers and selectors are then registered under a mode, and a Run overload
 * serves them. Modes travel as texts that become native strings for each call, and selector names
 * become native selectors. The loops themselves belong to the platform, so their wrappers are made
 * with false and take a retain of their own.
 */
#include "native/foundation/NSRunLoop.h"

#include "native/core/Frameworks.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

Class NSRunLoop::ClassRef() { return objc::cls<"NSRunLoop">(); }

std::shared_ptr<NSRunLoop> NSRunLoop::Current() {
  // The answer depends on the calling thread, and the wrapper goes on standing for that thread's
  // loop even when it is handed to another thread.
  return std::make_shared<NSRunLoop>(objc::send<::id, "currentRunLoop">(ClassRef()), false);
}

std::shared_ptr<NSRunLoop> NSRunLoop::Main() {
  return std::make_shared<NSRunLoop>(objc::send<::id, "mainRunLoop">(ClassRef()), false);
}

// The text of the constant, ready to be passed to the mode parameters below.
std::string NSRunLoop::NSDefaultRunLoopMode() { return StringConstant("NSDefaultRunLoopMode"); }

std::string NSRunLoop::NSRunLoopCommonModes() { return StringConstant("NSRunLoopCommonModes"); }

void NSRunLoop::AcceptInput(const std::string& mode, const std::shared_ptr<NSDate>& limit) {
  objc::send<void, "acceptInputForMode:beforeDate:">(Id(), objc::string(mode), idOf(limit));
}

void NSRunLoop::AddPort(const std::shared_ptr<NSPort>& port, const std::string& mode) {
  // This test must come before port->Id(), which needs a real pointer.
  if (idOf(port) == nullptr) return;
  objc::send<void, "addPort:forMode:">(Id(), port->Id(), objc::string(mode));
}

void NSRunLoop::AddTimer(const std::shared_ptr<NSTimer>& timer, const std::string& mode) {
  if (idOf(timer) == nullptr) return;
  objc::send<void, "addTimer:forMode:">(Id(), timer->Id(), objc::string(mode));
}

void NSRunLoop::CancelPerformSelector(const std::string& selectorName, const std::shared_ptr<NSObject>& target,
                                      const std::shared_ptr<NSObject>& argument) {
  // Selector, target and argument must all match those given to PerformSelector;
  // CancelPerformSelectors goes by the target alone.
  objc::send<void, "cancelPerformSelector:target:argument:">(Id(), objc::selector(selectorName), idOf(target),
                                                              idOf(argument));
}

void NSRunLoop::CancelPerformSelectors(const std::shared_ptr<NSObject>& target) {
  objc::send<void, "cancelPerformSelectorsWithTarget:">(Id(), idOf(target));
}

std::shared_ptr<CoreFoundation::CFRunLoop> NSRunLoop::CFRunLoop() const {
  return std::make_shared<CoreFoundation::CFRunLoop>(objc::send<::id, "getCFRunLoop">(Id()), false);
}

std::string NSRunLoop::CurrentMode() const { return objc::text(objc::send<::id, "currentMode">(Id())); }

std::shared_ptr<NSDate> NSRunLoop::LimitDate(const std::string& mode) {
  return wrapOrNil<NSDate>(objc::send<::id, "limitDateForMode:">(Id(), objc::string(mode)));
}

void NSRunLoop::PerformSelector(const std::string& selectorName, const std::shared_ptr<NSObject>& target,
                                const std::shared_ptr<NSObject>& argument, std::uint32_t order, const std::vector<std::string>& modes) {
  // An empty list is sent as nil, not as an empty native array. Otherwise the local wrapper keeps
  // the array alive until the send below returns.
  const auto modeArray = modes.empty() ? nullptr : std::make_shared<NSArray>(modes);
  objc::send<void, "performSelector:target:argument:order:modes:">(Id(), objc::selector(selectorName), idOf(target),
                                                                    idOf(argument), static_cast<unsigned long>(order),
                                                                    idOf(modeArray));
}

void NSRunLoop::RemovePort(const std::shared_ptr<NSPort>& port, const std::string& mode) {
  objc::send<void, "removePort:forMode:">(Id(), idOf(port), objc::string(mode));
}

void NSRunLoop::Run() { objc::send<void, "run">(Id()); }

void NSRunLoop::Run(const std::shared_ptr<NSDate>& limit) { objc::send<void, "runUntilDate:">(Id(), idOf(limit)); }

bool NSRunLoop::Run(const std::string& mode, const std::shared_ptr<NSDate>& limit) {
  return objc::send<BOOL, "runMode:beforeDate:">(Id(), objc::string(mode), idOf(limit)) != 0;
}

}  // namespace Cocoa

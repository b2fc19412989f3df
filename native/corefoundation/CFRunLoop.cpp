/*
 * Puts run-loop calls behind a wrapper by looking up the platform's functions and mode strings by
 * name at run time. The three source operations share one template, which checks both references,
 * fetches the common modes and only then makes the call. The mode strings come from the Carbon
 * bundle's exported data and are fetched again at each request.
 */
#include "native/corefoundation/CFRunLoop.h"

#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFRunLoopSource.h"
#include "native/corefoundation/CoreFoundation.h"
#include "platform/framework/runtime/Exceptions.h"

namespace CoreFoundation {

namespace {

// The string constant the system bundle exports under the name; null when it exports none.
CFStringRef systemMode(const std::string& name) {
  auto carbon = CFBundle::NewCFBundleFromID("com.apple.Carbon");
  if (carbon == nullptr) throw NilObjectException("CFRunLoop: the Carbon bundle is missing.");
  // The export is a variable that holds the string, so its address is read through once to reach
  // the string itself.
  auto address = static_cast<const CFStringRef*>(carbon->DataPointerNotRetained(name));
  return address == nullptr ? nullptr : *address;
}

// The getters hand out a reference the caller does not own; false makes the wrapper take a retain
// to balance its later release.
std::shared_ptr<CFRunLoop> wrapped(const char* function) {
  return std::make_shared<CFRunLoop>(CarbonFunction<CFRunLoopRef()>(function)(), false);
}

}  // namespace

CFRunLoop::CFRunLoop(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CFRunLoop::ClassID() {
  static const std::uint64_t id = CarbonFunction<CFTypeID()>("CFRunLoopGetTypeID")();
  return id;
}

std::shared_ptr<CFRunLoop> CFRunLoop::Current() { return wrapped("CFRunLoopGetCurrent"); }

std::shared_ptr<CFRunLoop> CFRunLoop::Main() { return wrapped("CFRunLoopGetMain"); }

CFStringRef CFRunLoop::DefaultMode() { return systemMode("kCFRunLoopDefaultMode"); }

CFStringRef CFRunLoop::CFRunLoopCommonModes() { return systemMode("kCFRunLoopCommonModes"); }

template <class Result>
Result CFRunLoop::InCommonModes(const char* function, const CFRunLoopSource* source) const {
  // Tested before the modes are fetched, so a Nil source does not raise over a missing bundle.
  // Result() also works for void.
  if (runLoop() == nullptr || source == nullptr || source->IsNULL()) return Result();
  auto call = CarbonFunction<Result(CFRunLoopRef, CFRunLoopSourceRef, CFStringRef)>(function);
  CFStringRef modes = CFRunLoopCommonModes();
  if (modes == nullptr) return Result();
  return call(runLoop(), static_cast<CFRunLoopSourceRef>(const_cast<void*>(source->Handle())), modes);
}

void CFRunLoop::AddSource(const CFRunLoopSource* source) { InCommonModes<void>("CFRunLoopAddSource", source); }

bool CFRunLoop::ContainsSource(const CFRunLoopSource* source) const {
  return InCommonModes<Boolean>("CFRunLoopContainsSource", source) != 0;
}

void CFRunLoop::RemoveSource(const CFRunLoopSource* source) { InCommonModes<void>("CFRunLoopRemoveSource", source); }

}  // namespace CoreFoundation

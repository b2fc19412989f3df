// The map through which the native objects of the toolbar classes (delegate, button target, custom
// item) find their wrapper again. A wrapper enters its object once it is made and takes it out in its
// destructor, so an entry never outlives its wrapper. Main thread only.
#pragma once

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"

#include <map>

namespace CocoaToolbar {

template <class Wrapper>
class ToolbarWrapperMap {
 public:
  static void Add(::id native, Wrapper* wrapper) { entries()[native] = wrapper; }
  static void Remove(::id native) { entries().erase(native); }
  // The wrapper of `native` while it holds a native object; nullptr otherwise.
  static Wrapper* Find(::id native) {
    auto entry = entries().find(native);
    if (entry == entries().end() || entry->second->Id() == nullptr) return nullptr;
    return entry->second;
  }
  // A native callback: `body` with the wrapper of `native`; `fallback` without one, or when the body
  // fails (the failure goes to the unhandled-exception handler).
  template <class R, class Body>
  static R Dispatch(::id native, R fallback, Body&& body) {
    return objc::guard(fallback, [&]() -> R {
      Wrapper* owner = Find(native);
      return owner == nullptr ? fallback : body(*owner);
    });
  }

 private:
  // Never destroyed: a window still open when the process ends releases its toolbar after the
  // function-local statics are gone.
  static std::map<::id, Wrapper*>& entries() {
    static auto* map = new std::map<::id, Wrapper*>;
    return *map;
  }
};

}  // namespace CocoaToolbar

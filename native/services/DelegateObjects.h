// The run-time delegate objects of one wrapper class: the class made once per process, one
// delegate object per wrapper installed on its native object, and the class-wide map through
// which a callback finds its wrapper. Callbacks run guarded: whatever they throw goes to the
// unhandled-exception handler, never back into native code. Main thread only.
#pragma once

#include "native/core/durirezuException.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"

#include <map>
#include <memory>

namespace Cocoa {

template <class Wrapper>
class DelegateObjects {
 public:
  // The class `make` builds, made on the first call; a first attempt that raised is not
  // repeated, and every later call answers nil.
  template <class Make>
  static Class ClassID(Make&& make) {
    static bool attempted = false;
    static Class made = nullptr;
    if (attempted) return made;
    attempted = true;
    made = make();
    return made;
  }

  // A new delegate object of `delegateClass` set as `wrapper`'s native object's delegate and
  // entered in the map; nil, and nothing sent, without a class.
  static ::id Install(const std::shared_ptr<Wrapper>& wrapper, Class delegateClass) {
    if (delegateClass == nullptr) return nullptr;
    ::id delegate = objc::send<::id, "new">(delegateClass);
    if (delegate == nullptr) return nullptr;
    objc::send<void, "setDelegate:">(wrapper->Id(), delegate);
    CocoaDelegateMap()[delegate] = wrapper;
    return delegate;
  }

  // Takes the delegate object off `native` (when it is still the delegate there), out of the
  // map, and frees it: nothing reaches a wrapper that is going.
  static void Detach(::id native, ::id delegate) {
    if (delegate == nullptr) return;
    if (objc::send<::id, "delegate">(native) == delegate) objc::send<void, "setDelegate:">(native, nullptr);
    CocoaDelegateMap().erase(delegate);
    objc::send<void, "release">(delegate);
  }

  // Quiet dispatch: a delegate object without a wrapper, or one of nil, does nothing.
  template <class Body>
  static void Quiet(::id delegate, Body&& body) {
    objc::guard([&] {
      if (auto wrapper = found(delegate)) body(*wrapper);
    });
  }

  // Raising dispatch: the same cases raise durirezuException, which goes to the handler.
  template <class Body>
  static void Raising(::id delegate, Body&& body) {
    objc::guard([&] {
      if (!CocoaDelegateMap().contains(delegate)) throw durirezuException("Target object not found.");
      auto wrapper = found(delegate);
      if (wrapper == nullptr) throw durirezuException("Target object no longer exists.");
      body(*wrapper);
    });
  }

 private:
  // From each delegate object to a weak reference of its wrapper.
  static std::map<::id, std::weak_ptr<Wrapper>>& CocoaDelegateMap() {
    static std::map<::id, std::weak_ptr<Wrapper>> map;
    return map;
  }

  static std::shared_ptr<Wrapper> found(::id delegate) {
    auto entry = CocoaDelegateMap().find(delegate);
    auto wrapper = entry == CocoaDelegateMap().end() ? nullptr : entry->second.lock();
    return wrapper != nullptr && wrapper->Id() != nullptr ? wrapper : nullptr;
  }
};

}  // namespace Cocoa

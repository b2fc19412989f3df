// A class-wide map from a native object to a weak reference of the wrapper that owns it, through
// which a callback from native code finds its wrapper. Main thread only.
#pragma once

#include "platform/objc/Message.h"

#include <map>
#include <memory>

namespace Cocoa {

template <class Wrapper>
class ObjectMap {
 public:
  static void Add(::id native, const std::weak_ptr<Wrapper>& wrapper) { entries()[native] = wrapper; }
  static void Remove(::id native) { entries().erase(native); }
  // The living wrapper of `native`, or nullptr.
  static std::shared_ptr<Wrapper> Find(::id native) {
    auto entry = entries().find(native);
    return entry == entries().end() ? nullptr : entry->second.lock();
  }

 private:
  static std::map<::id, std::weak_ptr<Wrapper>>& entries() {
    static std::map<::id, std::weak_ptr<Wrapper>> map;
    return map;
  }
};

}  // namespace Cocoa

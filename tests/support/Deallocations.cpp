#include "tests/support/Deallocations.h"

#include "platform/objc/MethodReplacement.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace testing_support {

struct DeallocationNote {
  // Kept past the end of the process's statics: objects are deallocated then too.
  static std::mutex& lock() {
    static auto* mutex = new std::mutex;
    return *mutex;
  }
  static std::vector<Deallocations*>& watches() {
    static auto* open = new std::vector<Deallocations*>;
    return *open;
  }
  static IMP& previous() {
    static IMP rootDealloc = nullptr;
    return rootDealloc;
  }
  static void dealloc(id self, SEL s) {
    {
      const std::scoped_lock held(lock());
      for (Deallocations* watch : watches())
        if (auto found = watch->freed_.find(self); found != watch->freed_.end()) found->second = true;
    }
    reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(previous()))(self, s);
  }
};

Deallocations::Deallocations() {
  static const bool installed = [] {
    DeallocationNote::previous() =
        objc::replaceMethod(objc::cls<"NSObject">(), "dealloc", objc::implementation(DeallocationNote::dealloc));
    if (DeallocationNote::previous() == nullptr) throw std::logic_error("the root class has no dealloc");
    return true;
  }();
  static_cast<void>(installed);
  const std::scoped_lock held(DeallocationNote::lock());
  DeallocationNote::watches().push_back(this);
}

Deallocations::~Deallocations() {
  const std::scoped_lock held(DeallocationNote::lock());
  std::erase(DeallocationNote::watches(), this);
}

id Deallocations::watch(id object) {
  const std::scoped_lock held(DeallocationNote::lock());
  if (object != nullptr) freed_[object] = false;
  return object;
}

bool Deallocations::freed(id object) const {
  const std::scoped_lock held(DeallocationNote::lock());
  auto found = freed_.find(object);
  return found != freed_.end() && found->second;
}

}  // namespace testing_support

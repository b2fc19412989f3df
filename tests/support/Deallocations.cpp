/*
 * Keeps one process-wide list of live watchers behind one mutex. The first watcher hooks
 * NSObject's dealloc; constructors and destructors then add and remove their own entry in the
 * list. The hook turns an object's mark from false to true, and freed() reads that mark under the
 * same mutex.
 */
#include "tests/support/Deallocations.h"

#include "platform/objc/DeallocationHooks.h"

#include <algorithm>
#include <mutex>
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
  static void note(id object) {
    const std::scoped_lock held(lock());
    // Two watchers may hold the same object, so the search goes on after a match.
    for (Deallocations* watch : watches())
      if (auto found = watch->freed_.find(object); found != watch->freed_.end()) found->second = true;
  }
};

Deallocations::Deallocations() {
  static const bool installed = [] {
    objc::beforeDealloc(objc::cls<"NSObject">(), DeallocationNote::note);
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
  // Assignment resets a mark already true; an insert would leave it.
  if (object != nullptr) freed_[object] = false;
  return object;
}

bool Deallocations::freed(id object) const {
  const std::scoped_lock held(DeallocationNote::lock());
  auto found = freed_.find(object);
  // False also for an object that was not watched.
  return found != freed_.end() && found->second;
}

}  // namespace testing_support

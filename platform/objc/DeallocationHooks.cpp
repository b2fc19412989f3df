#include "platform/objc/DeallocationHooks.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <array>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace objc {

namespace {

constexpr std::size_t kSlots = 8;

struct Slot {
  Class owner = nullptr;
  IMP previous = nullptr;
  std::vector<DeallocationHook> hooks;
};

// Kept past the end of the process's statics: objects are deallocated then too.
std::mutex& lock() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::array<Slot, kSlots>& slots() {
  static auto* all = new std::array<Slot, kSlots>;
  return *all;
}

// One per slot, so that each calls on to its own class's dealloc, also down a chain of super calls.
template <std::size_t S>
void dealloc(id self, SEL s) {
  std::vector<DeallocationHook> hooks;
  IMP previous = nullptr;
  {
    const std::scoped_lock held(lock());
    hooks = slots()[S].hooks;
    previous = slots()[S].previous;
  }
  for (DeallocationHook hook : hooks) guard([&] { hook(self); });
  callImplementation<void>(previous, self, s);
}

template <std::size_t... S>
std::array<IMP, kSlots> makeWrappers(std::index_sequence<S...>) {
  return {implementation(dealloc<S>)...};
}

}  // namespace

void beforeDealloc(Class owner, DeallocationHook hook) {
  static const auto wrappers = makeWrappers(std::make_index_sequence<kSlots>());
  if (owner == nullptr || hook == nullptr) throw std::invalid_argument("no class or hook for dealloc");
  std::size_t free = kSlots;
  {
    const std::scoped_lock held(lock());
    for (std::size_t i = 0; i < kSlots; ++i) {
      if (slots()[i].owner == owner) {
        slots()[i].hooks.push_back(hook);
        return;
      }
      if (slots()[i].owner == nullptr && free == kSlots) free = i;
    }
    if (free == kSlots) throw std::length_error("no more classes can have dealloc hooks");
    slots()[free].owner = owner;
    slots()[free].hooks.push_back(hook);
  }
  // The previous implementation is in place before any object reaches the wrapper.
  Method own = class_getInstanceMethod(owner, selector("dealloc"));
  {
    const std::scoped_lock held(lock());
    slots()[free].previous = own == nullptr ? nullptr : method_getImplementation(own);
  }
  putMethod(owner, "dealloc", wrappers[free], "v@:");
}

}  // namespace objc

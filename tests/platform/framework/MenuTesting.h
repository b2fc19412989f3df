// Helpers of the tests that drive menus with real input: a menu's tracking runs its own event loop,
// so each step of a test runs from a timer once the one before it has come about.
#pragma once

#include "tests/platform/framework/GuiTesting.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace gui_testing {

inline bool isOpen(id menu) { return objc::send<BOOL, "isVisible">(objc::send<id, "window">(menu)) != 0; }

inline long highlighted(id menu) {
  return objc::send<long, "highlightedItemIndex">(objc::send<id, "menuRepresentation">(menu));
}

// Runs each step in turn from a timer, every 0.02 s, until it answers true; whether all came about
// within 10 s of handling events (a failure names the first step that did not).
inline bool runSteps(std::vector<std::function<bool()>> steps) {
  auto next = std::make_shared<std::size_t>(0);
  auto tick = std::make_shared<std::function<void()>>();
  *tick = [steps, next, weak = std::weak_ptr(tick)] {
    if (*next < steps.size() && steps[*next]()) ++*next;
    if (*next < steps.size())
      if (auto again = weak.lock()) after(0.02, *again);
  };
  after(0.02, *tick);
  const bool done = pumpUntil([&] { return *next == steps.size(); });
  if (!done) ADD_FAILURE() << "step " << *next << " of " << steps.size() << " did not come about";
  *next = steps.size();  // a tick still scheduled does nothing more
  return done;
}

}  // namespace gui_testing

/*
 * Replaces two NSScroller methods: the initializer turns the arrows off on the scroller it has
 * made, and the part lookup then works out the knob's origin again from the scroller's value and
 * its slot. Both call the saved platform implementation first, so the knob keeps its platform size
 * and other parts keep their whole rectangle.
 */
#include "platform/framework/mends/ArrowlessScrollers.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <algorithm>
#include <cmath>

namespace appkit {

namespace {

constexpr unsigned long kArrowsNone = 2;
constexpr unsigned long kKnob = 2, kKnobSlot = 6;

IMP platformInitWithFrame = nullptr;
IMP platformRectForPart = nullptr;

Rect platformRect(id scroller, SEL selector, unsigned long part) {
  return reinterpret_cast<Rect (*)(id, SEL, unsigned long)>(reinterpret_cast<void (*)()>(platformRectForPart))(
      scroller, selector, part);
}

id initWithFrame(id self, SEL selector, Rect frame) {
  auto platform = reinterpret_cast<id (*)(id, SEL, Rect)>(reinterpret_cast<void (*)()>(platformInitWithFrame));
  id made = platform(self, selector, frame);
  objc::guard([made] {
    if (made != nullptr) objc::send<void, "setArrowsPosition:">(made, kArrowsNone);
  });
  return made;
}

// Without arrows GNUstep still sets the knob off by an arrow's length: the knob travels the slot.
Rect rectForPart(id self, SEL selector, unsigned long part) {
  Rect rect = platformRect(self, selector, part);
  if (part != kKnob || rect.size.width <= 0 || rect.size.height <= 0) return rect;
  return objc::guard<Rect>(rect, [&] {
    if (objc::send<unsigned long, "arrowsPosition">(self) != kArrowsNone) return rect;
    const Rect slot = platformRect(self, selector, kKnobSlot);
    const double value = std::clamp(objc::send<double, "doubleValue">(self), 0.0, 1.0);
    // A slot at least as tall as it is wide counts as vertical. The knob travels the slot's length
    // less its own: in a slot 100 high from 0, a knob of 20 at value 0.5 starts at 40.
    if (slot.size.height >= slot.size.width)
      rect.origin.y = slot.origin.y + std::floor(value * (slot.size.height - rect.size.height));
    else
      rect.origin.x = slot.origin.x + std::floor(value * (slot.size.width - rect.size.width));
    return rect;
  });
}

}  // namespace

void makeScrollersArrowless() {
  // Replacing twice would save initWithFrame as the platform's own implementation, and it would
  // then call itself without end.
  if (platformInitWithFrame != nullptr) return;
  Class scroller = objc::lookUpClass("NSScroller");
  platformInitWithFrame = objc::replaceMethod(scroller, "initWithFrame:", objc::implementation(initWithFrame));
  platformRectForPart = objc::replaceMethod(scroller, "rectForPart:", objc::implementation(rectForPart));
}

}  // namespace appkit

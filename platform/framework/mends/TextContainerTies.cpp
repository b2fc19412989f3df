#include "platform/framework/mends/TextContainerTies.h"

#include "platform/objc/DeallocationHooks.h"
#include "platform/objc/InstanceVariable.h"

#include <map>

namespace appkit {

namespace {

// What was done to a view given its container here.
struct Tie {
  id container = nullptr;
  // The container's retain on the view was given back, so untying takes it again first.
  bool givenBack = false;
  // The container no layout manager owns, retained for the view; nil for one a layout manager owns.
  id held = nullptr;
};

std::map<id, Tie>& ties() {
  static auto* made = new std::map<id, Tie>;
  return *made;
}

unsigned long retainCount(id object) { return objc::send<unsigned long, "retainCount">(object); }

// Leaves `view` without a container; its old one no longer names it. A view whose container was
// not tied here (a container it lost by other means is forgotten too) still shows the network it
// built itself when it lets a storage go: that network's container holds a retain it gave back.
void untie(id view) {
  auto tie = ties().extract(view);
  id current = objc::send<id, "textContainer">(view);
  if (current != nullptr) {
    id network = objc::send<id, "retain">(objc::send<id, "textStorage">(view));
    const auto kept = retainCount(network);
    objc::send<void, "setTextContainer:">(view, static_cast<id>(nullptr));
    const bool letGo = network != nullptr && retainCount(network) < kept;
    const bool givenBack = !tie.empty() && tie.mapped().container == current ? tie.mapped().givenBack : letGo;
    if (objc::send<id, "textView">(current) == view) {
      if (givenBack) objc::send<id, "retain">(view);
      objc::send<void, "setTextView:">(current, static_cast<id>(nullptr));
    }
    objc::send<void, "release">(network);
  }
  if (!tie.empty()) objc::send<void, "release">(tie.mapped().held);
}

// GNUstep stops a text view's blinking insertion point through its layout manager alone: the timer,
// which retains the view, runs on for a view left without one (also once it leaves its window).
void stopBlinkingWithoutLayout(id view) {
  if (objc::send<id, "layoutManager">(view) != nullptr) return;
  id* timer = objc::instanceVariable<id>(view, "_insertionPointTimer");
  if (timer != nullptr) objc::send<void, "invalidate">(*timer);
}

}  // namespace

void setTextContainer(id view, id container) {
  installTextContainerTies();
  if (view == nullptr) return;
  if (container == objc::send<id, "textContainer">(view)) {
    objc::send<void, "setTextContainer:">(view, container);
    return;
  }
  untie(view);
  if (container == nullptr) {
    stopBlinkingWithoutLayout(view);
    return;
  }
  if (id other = objc::send<id, "textView">(container);
      other != nullptr && other != view && objc::send<id, "textContainer">(other) == container)
    untie(other);
  id manager = objc::send<id, "layoutManager">(container);
  id storage = objc::send<id, "textStorage">(manager);
  const auto before = retainCount(storage);
  objc::send<void, "setTextContainer:">(view, container);
  if (objc::send<id, "textView">(container) != view) objc::send<void, "setTextView:">(container, view);
  // A view that built its own network keeps every storage it is given after it, and a container no
  // layout manager owns is kept for the view: either way the container's retain on the view would
  // close a cycle, so it is given back.
  Tie tie{container};
  if (manager == nullptr) tie.held = objc::send<id, "retain">(container);
  tie.givenBack = tie.held != nullptr || (storage != nullptr && retainCount(storage) > before);
  if (tie.givenBack) objc::send<void, "release">(view);
  ties()[view] = tie;
  stopBlinkingWithoutLayout(view);
}

void installTextContainerTies() {
  static const bool installed = [] {
    objc::beforeDealloc(objc::cls<"NSTextView">(), untie);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace appkit

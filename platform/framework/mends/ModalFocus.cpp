#include "platform/framework/mends/ModalFocus.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

IMP platformRunModal = nullptr;
// The calls of the watchers alive, the newest last; empty once made.
std::vector<std::function<void(id)>*> waiting;

// The newest watcher still waiting takes the window before it is shown: a modal session handles the
// events already queued before any timer of its run loop fires.
long runModalForWindow(id app, SEL selector, id window) {
  objc::guard([window] {
    const auto found = std::find_if(waiting.rbegin(), waiting.rend(), [](const auto* call) { return bool(*call); });
    if (found != waiting.rend()) std::exchange(**found, nullptr)(window);
  });
  return objc::callImplementation<long>(platformRunModal, app, selector, window);
}

}  // namespace

// A window that runs modally has no number, and so cannot be watched, until it runs: it is looked
// for on every pass until it is on the screen.
ModalFocus::ModalFocus(id window, std::function<void(id)> whenModal)
    : watch_(window), whenModal_(std::move(whenModal)), look_([this] {
        id modal = objc::send<id, "modalWindow">(appkit::application());
        if (modal != nullptr && whenModal_) std::exchange(whenModal_, nullptr)(modal);
        if (modal == nullptr || !appkit::focusIfShown(modal)) look_.schedule(0.02, false);
      }) {
  static const bool taken = [] {
    platformRunModal = objc::replaceMethod(objc::cls<"NSApplication">(), "runModalForWindow:",
                                           objc::implementation(runModalForWindow));
    return true;
  }();
  (void)taken;
  waiting.push_back(&whenModal_);
  look_.schedule(0, false);
}

ModalFocus::~ModalFocus() { std::erase(waiting, &whenModal_); }

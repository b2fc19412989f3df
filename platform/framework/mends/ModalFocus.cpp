#include "platform/framework/mends/ModalFocus.h"

#include "platform/framework/gui/AppKitTypes.h"

#include <utility>

// A window that runs modally has no number, and so cannot be watched, until it runs: it is looked
// for on every pass until it is on the screen.
ModalFocus::ModalFocus(id window, std::function<void(id)> whenModal)
    : watch_(window), whenModal_(std::move(whenModal)), look_([this] {
        id modal = objc::send<id, "modalWindow">(appkit::application());
        if (modal != nullptr && whenModal_) std::exchange(whenModal_, nullptr)(modal);
        if (modal == nullptr || !appkit::focusIfShown(modal)) look_.schedule(0.02, false);
      }) {
  look_.schedule(0, false);
}

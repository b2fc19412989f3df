// The keyboard for a window about to run modally (an alert, a file panel): GNUstep makes it key but
// does not ask the X server to give it the keyboard, so the keys a person types still reach the
// window behind it.
#pragma once

#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/framework/mends/ServerTime.h"
#include "platform/objc/Message.h"

#include <functional>

class ModalFocus {
 public:
  // Watches `window` (made, not yet shown); once a window runs modally, calls `whenModal` with it
  // once, before it is shown when it runs through runModalForWindow: (keys typed the moment it
  // shows find what `whenModal` gave it), and once it is on the screen gives it the keyboard if it
  // has not got it.
  ModalFocus(id window, std::function<void(id)> whenModal = {});
  ~ModalFocus();
  ModalFocus(const ModalFocus&) = delete;
  ModalFocus& operator=(const ModalFocus&) = delete;

 private:
  appkit::ShowingWatch watch_;
  std::function<void(id)> whenModal_;
  RunLoopTimer look_;
};

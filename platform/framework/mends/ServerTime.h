// The X server's time, and focus requests stamped with it. The server orders focus changes by time
// and ignores one stamped earlier than the last: GNUstep stamps its own with the time of the last
// event it read, which is older than a change made elsewhere since (a click on the tray, the window
// manager's focus), so a window it opens then never gets the keyboard.
#pragma once

#include "platform/objc/Message.h"

#include <functional>

namespace appkit {

// Watches a window about to be shown: stamps GNUstep's next focus request with the server's time
// now, and notes when the window manager has put it on the screen.
class ShowingWatch {
 public:
  explicit ShowingWatch(id window);
  ~ShowingWatch();
  ShowingWatch(const ShowingWatch&) = delete;
  ShowingWatch& operator=(const ShowingWatch&) = delete;

  // Once the window has been asked to show: waits until it is on the screen (at most a second) and
  // gives it the keyboard if it has not got it. Does nothing a second time.
  void focusOnceShown();

 private:
  // Ends the watch; answers whether the window came on the screen.
  bool stop();

  id window_;
  unsigned long watched_ = 0;
};

// Runs `show` (which maps `window` and makes it key), waits until the window manager has put the
// window on the screen (at most a second) and gives it the keyboard if it has not got it: GNUstep
// asks for the focus before the window can take it, and the window manager may move the focus
// meanwhile (to its own window, as another window closed). Under a Wayland compositor, whose focus
// does not follow the program's own moves, a window is only brought forward and asked for while the
// compositor has the key window active: it becomes key when the compositor gives it the focus, so
// the key window, the compositor's focus and the keyboard stay one window.
void showWithFocus(id window, const std::function<void()>& show);

// Whether `window` is on the screen; if it is, gives it the keyboard when it has not got it. For a
// window that is shown where no watch can start first (an alert's window has no number until it runs).
bool focusIfShown(id window);

}  // namespace appkit

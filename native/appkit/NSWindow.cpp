#include "native/appkit/NSWindow.h"

#include "native/core/ClassNames.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"

namespace Cocoa {

namespace {

::id handleOf(const std::shared_ptr<::Window>& window) {
  if (window == nullptr) throw NilObjectException();
  return window->Handle();
}

}  // namespace

NSWindow::NSWindow(NSRect contentRect, std::uint32_t styleMask, NSBackingStoreType backing, bool defer)
    : NSResponder(objc::send<::id, "initWithContentRect:styleMask:backing:defer:">(
                      Allocate("NSWindow"), contentRect, static_cast<std::uint64_t>(styleMask),
                      static_cast<std::uint64_t>(backing), static_cast<BOOL>(defer)),
                  true) {}

NSWindow::NSWindow(const std::shared_ptr<::Window>& window) : NSResponder(handleOf(window), false) {}

std::shared_ptr<::Window> NSWindow::Operator_Convert() const {
  // The count is read at every step: windows may open or close meanwhile.
  for (int index = 0; index < WindowCount(); ++index) {
    if (handleOf(WindowAt(index)) == Id()) return WindowAt(index);
  }
  return nullptr;
}

std::shared_ptr<NSWindow> NSWindow::Operator_Convert(const std::shared_ptr<::Window>& window) {
  return std::make_shared<NSWindow>(window);
}

Class NSWindow::ClassRef() {
  // Kept once found: a failed lookup is tried again on the next call.
  static Class found = nullptr;
  if (found == nullptr) found = NSClassFromString("NSWindow");
  return found;
}

}  // namespace Cocoa

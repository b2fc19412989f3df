#include "native/appkit/NSWindow.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Window.h"

namespace Cocoa {

namespace {

::id handleOf(const std::shared_ptr<::Window>& window) {
  if (window == nullptr) throw NilObjectException();
  return window->Handle();
}

}  // namespace

NSWindow::NSWindow(const std::shared_ptr<::Window>& window) : NSObject(handleOf(window), false) {}

NSRect NSWindow::ContentRect(NSRect frameRect) const {
  return objc::send<NSRect, "contentRectForFrameRect:">(Id(), frameRect);
}

}  // namespace Cocoa

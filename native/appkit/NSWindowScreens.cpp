// The window's members that take or answer screens.
#include "native/appkit/NSScreen.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/Wrapping.h"

namespace Cocoa {

// Allocation and initialisation go out as one nested call, and the reference that Cocoa's
// alloc/init hands back belongs to the caller, hence the true given to NSResponder. The mask and
// backing are widened because the platform takes 64-bit integers there.
NSWindow::NSWindow(NSRect contentRect, std::uint32_t styleMask, NSBackingStoreType backing, bool defer,
                   const std::shared_ptr<NSScreen>& screen)
    : NSResponder(objc::send<::id, "initWithContentRect:styleMask:backing:defer:screen:">(
                      Allocate("NSWindow"), contentRect, static_cast<std::uint64_t>(styleMask),
                      static_cast<std::uint64_t>(backing), static_cast<BOOL>(defer), idOf(screen)),
                  true) {}

// Only computes: the adjusted rectangle is returned and the window's own frame stays as it was.
NSRect NSWindow::ConstrainFrameRect(NSRect frameRect, const std::shared_ptr<NSScreen>& screen) const {
  return objc::send<NSRect, "constrainFrameRect:toScreen:">(Id(), frameRect, idOf(screen));
}
std::shared_ptr<NSScreen> NSWindow::WindowDeepestScreen() const {
  // An offscreen window has no deepest screen, so callers must expect nullptr.
  return wrapOrNil<NSScreen>(objc::send<::id, "deepestScreen">(Id()));
}
std::shared_ptr<NSScreen> NSWindow::WindowScreen() const {
  return wrapOrNil<NSScreen>(objc::send<::id, "screen">(Id()));
}

}  // namespace Cocoa

/*
 * Applies and reads window settings by sending messages to the native handle of a framework
 * window. Settings that came with a later system are gated by a release test first. The resize
 * works out the new content rectangle in framework coordinates, flips it to native ones, and has
 * the NSWindow wrapper widen it to the frame that the native call takes.
 */
#include "native/core/WindowExtensions.h"

#include "native/appkit/NSWindow.h"
#include "native/appkit/Wrapping.h"
#include "native/core/SystemVersion.h"
#include "native/appkit/Unsupported.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/Strings.h"

namespace WindowExtensions {

namespace {

constexpr std::int64_t bufferedBacking = 2;
constexpr std::int64_t bottomEdge = 1;  // the minimum-y edge

::id nativeWindow(const std::shared_ptr<Window>& window) {
  if (window == nullptr) throw NilObjectException();
  return window->Handle();
}

// Needed to turn framework positions, counted down from the top of the screen, into native ones,
// counted up from the bottom.
double mainScreenHeight() {
  ::id screen = objc::send<::id, "mainScreen">(objc::cls<"NSScreen">());
  return objc::send<Cocoa::NSRect, "frame">(screen).size.height;
}

}  // namespace

void BorderBottomThickness(const std::shared_ptr<Window>& window, std::int64_t thickness) {
  if (!Carbon::IsLeopard()) return;
  ::id native = nativeWindow(window);
  objc::send<void, "setBackingType:">(native, bufferedBacking);
  // Automatic calculation goes off before the thickness is set; left on, AppKit could replace the
  // fixed value with its own.
  Cocoa::sendSupported<void, "NSWindow", "setAutorecalculatesContentBorderThickness:forEdge:">(native, static_cast<BOOL>(NO), bottomEdge);
  Cocoa::sendSupported<void, "NSWindow", "setContentBorderThickness:forEdge:">(native, static_cast<double>(thickness), bottomEdge);
}

std::shared_ptr<Cocoa::NSWindow> NSWindowObject(const std::shared_ptr<Window>& window) {
  return std::make_shared<Cocoa::NSWindow>(window);
}

double ScalingFactor(const std::shared_ptr<Window>& window) {
  return Carbon::IsLion() ? objc::send<double, "backingScaleFactor">(nativeWindow(window)) : 1.0;
}

bool SetFrameAutosaveName(const std::shared_ptr<Window>& window, const std::string& name) {
  // WindowRef turns nullptr into nil, and a message to nil answers 0, so a missing window gives
  // false instead of an exception.
  return objc::send<BOOL, "setFrameAutosaveName:">(WindowRef(window), objc::string(name)) != 0;
}

void SmoothResize(const std::shared_ptr<Window>& window, int width, int height, int anchor) {
  if (window == nullptr) throw NilObjectException();
  // The anchor indexes the nine rows of the table below, so it must be within 0 to 8 before it is
  // used.
  if (anchor < 0 || anchor > 8) return;
  // In doubles: the change from the window's size may not fit an int.
  const double dW = static_cast<double>(width) - window->Width();
  const double dH = static_cast<double>(height) - window->Height();
  // Per anchor: the share of the width and of the height change the origin moves by.
  static constexpr double shares[9][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5, 0}, {0, 0.5}, {0.5, 1}, {1, 0.5}, {0.5, 0.5}};
  // With anchor 1, a window at left 100 growing from width 400 to 500 has dW 100 and share 1, so x
  // becomes 0 and the right edge stays at 500.
  const double x = window->Left() - shares[anchor][0] * dW;
  const double top = window->Top() - shares[anchor][1] * dH;
  // The window's border (a window manager's frame included) lies around the content on every side.
  const Cocoa::NSRect content{{x, mainScreenHeight() - top - height},
                              {static_cast<double>(width), static_cast<double>(height)}};
  // The native origin is the bottom left corner: on a screen 900 high, a top of 100 and a height
  // of 300 give y = 500. setFrame: takes the outer frame, so the content rectangle is converted
  // first.
  const Cocoa::NSRect frame = NSWindowObject(window)->FrameRect(content);
  objc::send<void, "setFrame:display:animate:">(window->Handle(), frame, static_cast<BOOL>(YES), static_cast<BOOL>(YES));
}

void TitleVisible(const std::shared_ptr<Window>& window, bool visible) {
  if (!Carbon::IsYosemite()) return;
  Cocoa::sendSupported<void, "NSWindow", "setTitleVisibility:">(nativeWindow(window), std::int64_t{visible ? 0 : 1});
}

::id WindowRef(const std::shared_ptr<Window>& window) { return window == nullptr ? nullptr : window->Handle(); }

}  // namespace WindowExtensions

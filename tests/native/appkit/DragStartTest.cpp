// Drags asked for with an event that cannot start one: GNUstep's drag loop would wait for ever for
// the release of a button that is not down, so each case runs in a child process with a time limit.
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSPasteboard.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/foundation/NSString.h"
#include "native/graphics/NSImage.h"
#include "platform/objc/Strings.h"
#include "tests/support/Daemons.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSEvent;
using Cocoa::NSPoint;
using Cocoa::NSRect;

// The limit covers the whole test body: the six events run one after another in a single child, so
// one that hangs also uses up the time of those behind it.
constexpr int kSeconds = 60;

std::shared_ptr<NSEvent> mouseEvent(NSEvent::EventType type, std::int64_t window) {
  ::id made = objc::send<::id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:"
                               "eventNumber:clickCount:pressure:">(
      objc::cls<"NSEvent">(), static_cast<std::int64_t>(type), NSPoint{20, 20}, std::uint64_t{0}, 0.0, window,
      static_cast<::id>(nullptr), std::int64_t{0}, std::int64_t{1}, 1.0f);
  // The factory method gives back an object this function does not own, hence false; true goes
  // with objects fresh from alloc, such as the image below.
  return std::make_shared<NSEvent>(made, false);
}

std::shared_ptr<NSEvent> keyDown(std::int64_t window) {
  ::id text = objc::string("a");
  ::id made = objc::send<::id, "keyEventWithType:location:modifierFlags:timestamp:windowNumber:context:characters:"
                               "charactersIgnoringModifiers:isARepeat:keyCode:">(
      objc::cls<"NSEvent">(), static_cast<std::int64_t>(NSEvent::EventType::KeyDown), NSPoint{20, 20},
      std::uint64_t{0}, 0.0, window, static_cast<::id>(nullptr), text, text, static_cast<BOOL>(NO),
      static_cast<unsigned short>(38));
  return std::make_shared<NSEvent>(made, false);
}

// The events of the cases: none can start a drag while no button is down.
std::vector<std::pair<std::string, std::shared_ptr<NSEvent>>> eventsThatStartNoDrag(std::int64_t window) {
  // The wrapper of nil is a non-null pointer around a nil event, so a check on the pointer alone
  // would let it through. The left mouse down and dragged events have the right type for a drag;
  // the button's real state is what rules them out.
  return {{"key down", keyDown(window)},
          {"wrapper of nil", std::make_shared<NSEvent>(nullptr, false)},
          {"left mouse down, button up", mouseEvent(NSEvent::EventType::LeftMouseDown, window)},
          {"left mouse dragged, button up", mouseEvent(NSEvent::EventType::LeftMouseDragged, window)},
          {"right mouse down, button up", mouseEvent(NSEvent::EventType::RightMouseDown, window)},
          {"mouse moved", mouseEvent(NSEvent::EventType::MouseMoved, window)}};
}

TEST(DragsThatCannotStartInAFreshProcess, AnswerAtOnceAsADragThatDoesNotStart) {
  // Where this answers false the body is skipped, so the application and window below come into
  // being only in the process that runs under the limit.
  if (!testing_support::inAFreshProcessWithin(kSeconds)) return;
  Cocoa::NSApplication::App();
  Cocoa::NSWindow window(NSRect{{60, 60}, {120, 90}}, 15, Cocoa::NSWindow::NSBackingStoreType::Buffered, false);
  // A window that released itself in Close would leave the wrapper on the stack holding a freed
  // object.
  window.IsReleasedWhenClosed(false);
  window.OrderFront();
  auto view = std::make_shared<Cocoa::NSView>(NSRect{{0, 0}, {120, 90}});
  window.ContentView()->AddSubview(view);
  auto image = std::make_shared<Cocoa::NSImage>(
      objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(objc::cls<"NSImage">()), Cocoa::NSSize{4, 4}), true);
  // Started before the pasteboard is asked for and, being declared first, destroyed after it.
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  auto pasteboard = std::make_shared<Cocoa::NSPasteboard>(
      objc::send<::id, "pasteboardWithUniqueName">(objc::cls<"NSPasteboard">()), false);
  auto file = std::make_shared<Cocoa::NSString>("/etc/hostname");
  for (const auto& [name, event] : eventsThatStartNoDrag(window.WindowNumber())) {
    SCOPED_TRACE(name);
    // DragFile answers whether a drag began, so its result is checked. The two DragImage calls
    // have only their return within the time limit to show.
    EXPECT_FALSE(view->DragFile(file, NSRect{{0, 0}, {4, 4}}, false, event));
    view->DragImage(image, {2, 2}, {0, 0}, event, pasteboard, nullptr, false);
    window.DragImage(image, {2, 2}, {0, 0}, event, pasteboard, nullptr, false);
  }
  window.Close();
}

}  // namespace

/*
 * Builds key and mouse events with the native class methods, wraps them and checks the text,
 * locations and window that the wrapper reports. The two helpers make events without a window, and
 * the numbers they pass in are the ones the tests expect back. The last test asks questions of the
 * class itself; its answers depend on whether the application object exists, so the order of its
 * steps matters.
 */
#include "native/appkit/NSEvent.h"

#include "native/appkit/NSWindow.h"
#include "platform/framework/gui/Canvas.h"
#include "platform/objc/Strings.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSEvent;
using Cocoa::NSPoint;

// The same text goes in as the plain characters and as those without modifiers, so both getters
// must agree for these events. The key code is 38 whatever the text is.
std::shared_ptr<NSEvent> keyEvent(NSEvent::EventType type, const char* characters) {
  ::id characterText = objc::send<::id, "stringWithUTF8String:">(objc::cls<"NSString">(), characters);
  ::id made = objc::send<::id, "keyEventWithType:location:modifierFlags:timestamp:windowNumber:context:characters:"
                               "charactersIgnoringModifiers:isARepeat:keyCode:">(
      objc::cls<"NSEvent">(), static_cast<std::int64_t>(type), NSPoint{3, 4}, std::uint64_t{0}, 0.0,
      std::int64_t{0}, static_cast<::id>(nullptr), characterText, characterText, static_cast<BOOL>(NO),
      static_cast<unsigned short>(38));
  // The class method returns an object the caller does not own, so the wrapper is built with false
  // and takes its own retain.
  return std::make_shared<NSEvent>(made, false);
}

// A single left click at (10, 30); the location checks are worked out from these two numbers.
std::shared_ptr<NSEvent> mouseEvent() {
  ::id made = objc::send<::id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:"
                               "eventNumber:clickCount:pressure:">(
      objc::cls<"NSEvent">(), static_cast<std::int64_t>(NSEvent::EventType::LeftMouseDown), NSPoint{10, 30},
      std::uint64_t{0}, 0.0, std::int64_t{0}, static_cast<::id>(nullptr), std::int64_t{0}, std::int64_t{1}, 1.0f);
  return std::make_shared<NSEvent>(made, false);
}

TEST(NSEventTest, CharactersOnlyForKeyEvents) {
  struct Case {
    std::shared_ptr<NSEvent> event;
    std::string characters;
    std::string hex;
  };
  // The hex text spells the UTF-8 bytes in capitals, two digits a byte: one accented letter of two
  // bytes gives C3A9. A mouse event has no characters and must answer with empty texts rather than
  // fail.
  const Case cases[] = {
      {keyEvent(NSEvent::EventType::KeyDown, "a"), "a", "61"},
      {keyEvent(NSEvent::EventType::KeyUp, "\xc3\xa9"), "\xc3\xa9", "C3A9"},
      {mouseEvent(), "", ""},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.event->Id(), nullptr);
    EXPECT_EQ(c.event->Characters(), c.characters);
    EXPECT_EQ(c.event->CharactersIgnoringModifiers(), c.characters);
    EXPECT_EQ(c.event->CharactersHex(), c.hex);
  }
  EXPECT_EQ(cases[0].event->KeyCode(), 38u);
  EXPECT_EQ(cases[2].event->Type(), NSEvent::EventType::LeftMouseDown);
}

TEST(NSEventTest, LocationsAndClassQuestions) {
  auto event = mouseEvent();
  EXPECT_DOUBLE_EQ(event->LocationInWindow().x, 10);
  EXPECT_DOUBLE_EQ(event->LocationInWindow().y, 30);
  const double height = 100;
  Canvas box;
  box.Height(static_cast<int>(height));
  // Without a view the location counts as (0, 0). The box then turns y around by its height, 100 -
  // 0 = 100.
  NSPoint unflipped = event->LocationLocalToNSView(static_cast<::id>(nullptr), nullptr);
  NSPoint flipped = event->LocationLocalToNSView(static_cast<::id>(nullptr), &box);
  EXPECT_DOUBLE_EQ(unflipped.x, 0);
  EXPECT_DOUBLE_EQ(unflipped.y, 0);
  EXPECT_DOUBLE_EQ(flipped.y, 100);
  // A view at the window's origin: the location unchanged, or measured from the box's top.
  ::id view = objc::send<::id, "initWithFrame:">(objc::send<::id, "alloc">(objc::cls<"NSView">()),
                                                 Cocoa::NSRect{{0, 0}, {50, 100}});
  // Here y is 30 in the view, and with the box it becomes 100 - 30 = 70.
  EXPECT_DOUBLE_EQ(event->LocationLocalToNSView(view, nullptr).y, 30);
  EXPECT_DOUBLE_EQ(event->LocationLocalToNSView(view, &box).y, 70);
  objc::send<void, "release">(view);
  // An event without a window: a wrapper of nil.
  ASSERT_NE(event->Window(), nullptr);
  // The pointer to the window wrapper is not null even here, so callers have to look at Id() to
  // learn whether there is a window.
  EXPECT_EQ(event->Window()->Id(), nullptr);
  NSEvent none(nullptr, false);
  EXPECT_EQ(none.Characters(), "");
  EXPECT_EQ(none.WindowNumber(), 0);
}

// The application object, once made, lives as long as the process: the body runs in a process of its
// own, which starts without one.
TEST(NSEventInAFreshProcess, ClassQuestionsAnswerTheDesktopsValues) {
  // Where the helper answers false the test ends at once; the checks below run only where it
  // answers true.
  if (!testing_support::inAFreshProcess()) return;
  // Before the application object exists.
  const NSPoint before = NSEvent::MouseLocation();
  EXPECT_EQ(before.x, 0);
  EXPECT_EQ(before.y, 0);
  EXPECT_DOUBLE_EQ(NSEvent::DoubleClickInterval(), 0.5);
  ::id defaults = objc::send<::id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  // The setting is in milliseconds and the answer in seconds, so 250 gives 0.25. It is read again
  // at each call: the same question gave 0.5 just before, without the setting.
  objc::send<void, "setInteger:forKey:">(defaults, std::int64_t{250}, objc::string("GSDoubleClickTime"));
  EXPECT_DOUBLE_EQ(NSEvent::DoubleClickInterval(), 0.25);
  // User defaults can outlive the process, so the key is taken out again.
  objc::send<void, "removeObjectForKey:">(defaults, objc::string("GSDoubleClickTime"));
  objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
  const NSPoint after = NSEvent::MouseLocation();
  // The pointer may be anywhere on the desktop, so only a wide range can be checked.
  EXPECT_TRUE(after.x >= 0 && after.x < 100000 && after.y >= 0 && after.y < 100000);
}

}  // namespace

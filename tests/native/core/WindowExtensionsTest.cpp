/*
 * Runs the extensions of windows, buttons, segmented controls, text areas and the application
 * against real GNUstep objects, and compares what the framework's objects report with what the
 * native ones answer. Each test gets a fresh window from the fixture, which closes it afterwards.
 * A smooth resize goes on after its call has returned, so the tests pump events through settle
 * before they read the final frame. Null arguments are tried too, to tell the calls that raise
 * from those that give an empty answer.
 */
#include "native/appkit/NSWindow.h"
#include "native/core/ApplicationExtensions.h"
#include "native/core/ControlExtension.h"
#include "native/core/PushButtonExtension.h"
#include "native/core/SegmentedControlExtension.h"
#include "native/core/TextAreaExtension.h"
#include "native/core/WindowExtensions.h"
#include "native/core/WindowManager.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "platform/shims/Shims.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace {

class WindowExtensionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // AppKit needs the shared application before it can make a window, so the window comes last.
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
    window = std::make_shared<Window>();
    window->Left(200);
    window->Top(100);
    window->Width(400);
    window->Height(300);
    window->Show();
  }
  void TearDown() override { window->Close(); }

  // The native frame includes the title bar and borders, unlike the Width and Height of the
  // window, which describe its content.
  Cocoa::NSRect frame() const { return objc::send<Cocoa::NSRect, "frame">(window->Handle()); }

  // GNUstep animates a frame on the run loop's timers, and the window manager may report a frame's
  // size before its place, which reaches the frame as a queued event: handles events until the
  // content has that size and, where given, that place, for 30 s at most. An animation's last step
  // need post no event, so each wait ends after 50 ms to look at the frame again.
  void settle(int width, int height, std::optional<double> left = {}, std::optional<double> top = {}) const {
    // Reads the window anew at each call. A place that is not given is not compared, which suits
    // callers that know only the final size.
    const auto there = [&] {
      return window->Width() == width && window->Height() == height && (!left || window->Left() == *left) &&
             (!top || window->Top() == *top);
    };
    ::id app = objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    // A steady clock keeps the limit right even if the system time is changed. Running into the
    // limit is no failure in itself: the loop just ends, and the caller's own expectations report
    // the wrong frame.
    const auto ceiling = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!there() && std::chrono::steady_clock::now() < ceiling) {
      // Frees the date and the event of each pass at its end; in the fixture's pool they would
      // pile up for as long as the wait lasts. The event is sent within the pass, while the pool
      // still holds it.
      objc::AutoreleasePool passPool;
      ::id until = objc::send<::id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05);
      ::id event = objc::send<::id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(
          app, ~0UL, until, objc::string("NSDefaultRunLoopMode"), static_cast<BOOL>(YES));
      // The wait ended without an event; the run loop has still had its chance to fire timers.
      if (event != nullptr) objc::send<void, "sendEvent:">(app, event);
    }
  }

  // Declared before the window, so it is destroyed after it: whatever is autoreleased while the
  // window goes away still finds a pool.
  objc::AutoreleasePool pool;
  std::shared_ptr<Window> window;
};

// One resize and the place it has to end at. The anchor selects the point of the content that
// stays put: with 8, the centre, growing from 400 x 300 to 500 x 400 moves left and top by half
// the growth, from 200, 200 to 150, 150. With 3, the bottom right corner, they move by all of it,
// to 100, 100.
struct Resize {
  int width, height, anchor;
  double left, top;  // of the content afterwards
};

TEST_F(WindowExtensionsTest, SmoothResizeKeepsTheAnchorsPointInPlace) {
  // Low enough on the screen that a window manager's title bar fits above every result.
  const Resize cases[] = {
      {500, 300, 0, 200, 200}, {500, 300, 1, 100, 200}, {500, 300, 4, 150, 200}, {400, 400, 2, 200, 100},
      {500, 400, 3, 100, 100}, {400, 400, 5, 200, 150}, {500, 400, 6, 150, 100}, {500, 400, 7, 100, 150},
      {500, 400, 8, 150, 150}, {300, 200, 8, 250, 250},
  };
  // Each row starts from the same rectangle, so its numbers do not depend on the row before. The
  // rows for 0, 1 and 4 keep the height and so test the horizontal rule alone; those for 2 and 5
  // keep the width and test the vertical one.
  for (const Resize& c : cases) {
    SCOPED_TRACE("anchor " + std::to_string(c.anchor));
    window->Left(200);
    window->Top(200);
    window->Width(400);
    window->Height(300);
    WindowExtensions::SmoothResize(window, c.width, c.height, c.anchor);
    // The animation has to be over before the next row sets the window back, or its remaining
    // steps would move the window again.
    settle(c.width, c.height, c.left, c.top);
    EXPECT_EQ(window->Width(), c.width);
    EXPECT_EQ(window->Height(), c.height);
    EXPECT_EQ(window->Left(), c.left);
    EXPECT_EQ(window->Top(), c.top);
  }
}

// GNUstep takes an animation's first step within the call: a resize that started posts one at once.
TEST_F(WindowExtensionsTest, SmoothResizeMovesByHalfPointsAndIgnoresUnknownAnchors) {
  int resized = 0;
  window->Resized = [&resized] { ++resized; };
  // Taken before the resize, as the half point is measured against the old place.
  const double left = frame().origin.x;
  WindowExtensions::SmoothResize(window, 401, 300, 8);
  EXPECT_GT(resized, 0);
  settle(401, 300);
  // One point more in width around the centre asks for a shift of 0.5. The tolerance accepts
  // either neighbouring whole point, left - 1 or left.
  EXPECT_NEAR(frame().origin.x, left - 0.5, 0.5);  // GNUstep keeps window frames on whole points
  const Cocoa::NSRect before = frame();
  // The values just outside the known anchors 0 to 8. Both the event count and the frame are
  // checked, since an animation that had merely begun could still show the old size.
  for (int anchor : {9, -1}) {
    resized = 0;
    WindowExtensions::SmoothResize(window, 600, 500, anchor);
    EXPECT_EQ(resized, 0) << anchor;
    EXPECT_EQ(frame().size.width, before.size.width) << anchor;
    EXPECT_EQ(frame().size.height, before.size.height) << anchor;
  }
  EXPECT_THROW(WindowExtensions::SmoothResize(nullptr, 1, 1, 0), NilObjectException);
}

// A null window is met in different ways: WindowRef returns null, SetFrameAutosaveName returns
// false and TitleVisible does nothing, while the members in the loop at the end raise.
TEST_F(WindowExtensionsTest, NativeWindowSettings) {
  auto native = WindowExtensions::NSWindowObject(window);
  EXPECT_EQ(native->Id(), window->Handle());
  EXPECT_EQ(WindowExtensions::WindowRef(window), window->Handle());
  EXPECT_EQ(WindowExtensions::WindowRef(nullptr), nullptr);
  EXPECT_DOUBLE_EQ(WindowExtensions::ScalingFactor(window), 1.0);
  EXPECT_TRUE(WindowExtensions::SetFrameAutosaveName(window, "gullrake test window"));
  EXPECT_EQ(objc::text(objc::send<::id, "frameAutosaveName">(window->Handle())), "gullrake test window");
  EXPECT_FALSE(WindowExtensions::SetFrameAutosaveName(nullptr, "none"));

  WindowExtensions::BorderBottomThickness(window, 24);
  EXPECT_EQ((objc::send<unsigned long, "backingType">(window->Handle())), 2u);
  // A newer system's setting: below it nothing is sent and nothing is refused, the title stays.
  const std::string title = objc::text(objc::send<::id, "title">(window->Handle()));
  EXPECT_NO_THROW(WindowExtensions::TitleVisible(window, false));
  EXPECT_NO_THROW(WindowExtensions::TitleVisible(nullptr, false));
  EXPECT_EQ(objc::text(objc::send<::id, "title">(window->Handle())), title);

  EXPECT_FALSE(WindowManager::FullScreenAllowed(window));  // GNUstep keeps no collection behaviour

  // The unary plus turns each lambda into a plain function pointer. Without it every lambda has a
  // type of its own and the braced list would have no common element type.
  for (auto member : {+[] { WindowExtensions::NSWindowObject(nullptr); }, +[] { WindowExtensions::ScalingFactor(nullptr); },
                      +[] { WindowExtensions::BorderBottomThickness(nullptr, 1); },
                      +[] { WindowManager::FullScreenAllowed(nullptr); }}) {
    EXPECT_THROW(member(), NilObjectException);
  }
}

TEST_F(WindowExtensionsTest, ContentRectangleLeavesOutTheFrame) {
  auto native = WindowExtensions::NSWindowObject(window);
  // The frame goes in with its title bar, and the content size set by the fixture has to come out.
  const Cocoa::NSRect content = native->ContentRect(frame());
  EXPECT_EQ(content.size.width, 400);
  EXPECT_EQ(content.size.height, 300);
}

TEST_F(WindowExtensionsTest, PushButtonBezelAndImage) {
  auto button = std::make_shared<PushButton>("Go");
  PushButtonExtension::BezelStyle(button, ControlExtension::NSBezelStyle::TexturedRounded);
  // 11 is the native number of the textured rounded bezel.
  EXPECT_EQ((objc::send<std::uint32_t, "bezelStyle">(button->Handle())), 11u);

  auto none = PushButtonExtension::Image(button);
  ASSERT_NE(none, nullptr);
  // A button without an image gives a wrapper around a null object, not a null wrapper, so callers
  // have to test Id.
  EXPECT_EQ(none->Id(), nullptr);
  auto picture = std::make_shared<Picture>(6, 4);
  // A single solid red pixel off the centre line, which is looked for again after the way through
  // the button.
  picture->Pixel(2, 1, Color{255, 0, 0, 0});
  auto image = Cocoa::NSImage::CreateWithPicture(picture);
  PushButtonExtension::Image(button, image);
  auto shown = PushButtonExtension::Image(button);
  ASSERT_NE(shown->Id(), nullptr);
  EXPECT_NE(shown->Id(), image->Id());  // a copy of its pixels
  EXPECT_EQ(shown->MakePicture()->Pixel(2, 1), (Color{255, 0, 0, 0}));
  // Null is refused and does not serve to clear the image.
  EXPECT_THROW(PushButtonExtension::Image(button, nullptr), NilObjectException);
  EXPECT_THROW(PushButtonExtension::Image(nullptr), NilObjectException);
}

TEST_F(WindowExtensionsTest, SegmentsEnabledStatesImagesAndLabels) {
  auto control = std::make_shared<SegmentedControl>();
  control->AddSegment("+");
  control->AddSegment("-");
  // Only the second segment is switched off; the first is read below to show that the state
  // belongs to one segment, not to the control.
  SegmentedControlExtension::EnabledForSegment(control, 1, false);
  EXPECT_FALSE(SegmentedControlExtension::EnabledForSegment(control, 1));
  EXPECT_TRUE(SegmentedControlExtension::EnabledForSegment(control, 0));
  EXPECT_EQ(SegmentedControlExtension::ImageForSegment(control, 0)->Id(), nullptr);
  auto add = Cocoa::NSImage::AddTemplate();
  SegmentedControlExtension::ImageForSegment(control, 0, add);
  // Unlike the push button, a segment hands back the very image it was given, not a copy.
  EXPECT_EQ(SegmentedControlExtension::ImageForSegment(control, 0)->Id(), add->Id());
  EXPECT_THROW(SegmentedControlExtension::ImageForSegment(control, 0, nullptr), NilObjectException);
  SegmentedControlExtension::LabelForSegment(control, 1, "Remove");
  EXPECT_EQ(objc::text(objc::send<::id, "labelForSegment:">(control->Handle(), std::int64_t{1})), "Remove");
  EXPECT_THROW(SegmentedControlExtension::EnabledForSegment(nullptr, 0), NilObjectException);
}

// GNUstep refuses a segment outside the control by raising: the caller gets the framework's exception.
TEST_F(WindowExtensionsTest, ASegmentOutsideTheControlIsOutOfBounds) {
  auto control = std::make_shared<SegmentedControl>();
  control->AddSegment("+");
  const auto image = Cocoa::NSImage::AddTemplate();
  // One past the last segment, one before the first, and a number whose low 32 bits are zero: cut
  // down to 32 bits it would name segment 0, which exists, and the call would wrongly succeed.
  for (const std::int64_t segment : {std::int64_t{1}, std::int64_t{-1}, std::int64_t{1} << 32}) {
    EXPECT_THROW(SegmentedControlExtension::ImageForSegment(control, segment), OutOfBoundsException) << segment;
    EXPECT_THROW(SegmentedControlExtension::ImageForSegment(control, segment, image), OutOfBoundsException) << segment;
    EXPECT_THROW(SegmentedControlExtension::EnabledForSegment(control, segment), OutOfBoundsException) << segment;
    EXPECT_THROW(SegmentedControlExtension::EnabledForSegment(control, segment, false), OutOfBoundsException)
        << segment;
    EXPECT_THROW(SegmentedControlExtension::LabelForSegment(control, segment, "x"), OutOfBoundsException) << segment;
  }
  // The refused writes of false have not reached the one real segment.
  EXPECT_TRUE(SegmentedControlExtension::EnabledForSegment(control, 0));
}

TEST_F(WindowExtensionsTest, TextAreaBackgroundOnBothViews) {
  auto area = std::make_shared<TextArea>();
  ::id textView = TextAreaExtension::TextViewRef(area);
  ASSERT_NE(textView, nullptr);
  EXPECT_TRUE((objc::send<BOOL, "isKindOfClass:">(textView, objc::cls<"NSTextView">())));
  // The control's own view and the text view paint separately, so both have to stop; if one went
  // on, the area would still look filled.
  TextAreaExtension::DrawsBackground(area, false);
  EXPECT_FALSE((objc::send<BOOL, "drawsBackground">(area->Handle())));
  EXPECT_FALSE((objc::send<BOOL, "drawsBackground">(textView)));
  TextAreaExtension::DrawsBackground(area, true);
  EXPECT_TRUE((objc::send<BOOL, "drawsBackground">(textView)));
  EXPECT_THROW(TextAreaExtension::TextViewRef(nullptr), NilObjectException);
}

TEST_F(WindowExtensionsTest, ControlBoundsAndTheApplicationBundle) {
  auto button = std::make_shared<PushButton>("Go");
  button->Width(80);
  button->Height(20);
  const Cocoa::NSRect bounds = ControlExtension::Bounds(button);
  EXPECT_EQ(bounds.size.width, 80);
  EXPECT_EQ(bounds.size.height, 20);
  // A bare Control gives an empty rectangle instead of raising; only a null control raises.
  const Cocoa::NSRect none = ControlExtension::Bounds(std::make_shared<Control>());
  EXPECT_EQ(none.size.width, 0);
  EXPECT_THROW(ControlExtension::Bounds(nullptr), NilObjectException);

  ::id bundlePath = objc::send<::id, "bundlePath">(objc::send<::id, "mainBundle">(objc::cls<"NSBundle">()));
  // The application argument may be null, as the answer is the main bundle of the running process.
  EXPECT_EQ(ApplicationExtensions::ApplicationBundle(nullptr)->NativePath(), objc::text(bundlePath));
}

}  // namespace

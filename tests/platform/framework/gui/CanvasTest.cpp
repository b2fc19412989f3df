/*
 * Drives a Canvas in a real AppKit window and checks its drawing, focus and input. The shared
 * fixture shows a window with one canvas at a known place; a test sets the canvas's callbacks,
 * then captures pixels or sends made-up events to the window. Drawing is compared with a Picture
 * painted by the same function, with a second capture, or with known colours. Event tests compare
 * what the callbacks recorded with an expected list.
 */
#include "platform/framework/gui/Canvas.h"

#include "platform/framework/gui/KeyText.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using gui_testing::pump;

struct CanvasWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
  CanvasWindow() {
    window->Width(200);
    window->Height(120);
    // The offset of 20 and 10 is repeated in at(), so the two must change together.
    canvas->SetBounds(20, 10, 60, 40);
    window->AddControl(canvas);
    window->Show();
    pump();
  }
  // An open window stays on the screen, drawing, after its last holder has gone.
  ~CanvasWindow() { window->Close(); }
  CanvasWindow(const CanvasWindow&) = delete;
  CanvasWindow& operator=(const CanvasWindow&) = delete;
  // A point of the canvas (top-left coordinates) in the window's base coordinates.
  appkit::Point at(int x, int y) const { return gui_testing::inWindow(window->Handle(), 20.5 + x, 10.5 + y); }
  void send(id event) const { objc::send<void, "sendEvent:">(window->Handle(), event); }
};

// Made for a surface of 60 by 40: the line ends on column 59, the last one. The white fill has to
// come first, as it would cover anything drawn before it.
void scene(Graphics& g) {
  g.ForeColor = {255, 255, 255, 0};
  g.FillRect(0, 0, g.Width(), g.Height());
  g.ForeColor = {200, 30, 30, 0};
  g.FillRect(5, 4, 20, 10);
  g.ForeColor = {0, 0, 180, 0};
  g.DrawLine(0, 30, 59, 30);
  g.DrawRect(30, 15, 25, 20);
  g.ForeColor = {0, 120, 0, 0};
  g.FillOval(8, 18, 14, 14);
}

// Edges of curves are antialiased on either surface; their shades may differ by one step.
bool near(Color a, Color b) {
  return std::abs(a.Red - b.Red) <= 1 && std::abs(a.Green - b.Green) <= 1 && std::abs(a.Blue - b.Blue) <= 1;
}

TEST(Canvas, PaintDrawsThePixelsAPictureGetsFromTheSameDrawing) {
  CanvasWindow w;
  w.canvas->Paint = scene;
  gui_testing::Capture shot(w.canvas->Handle());
  Picture expected(60, 40, 32);
  scene(expected.Graphics());
  ASSERT_EQ(shot.width(), 60);
  ASSERT_EQ(shot.height(), 40);
  int different = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (!near(shot.at(x, y), expected.Pixel(x, y))) ++different;
  EXPECT_EQ(different, 0);
  // The rectangle starts at 5 and is 20 wide, so it covers columns 5 to 24 and leaves column 4
  // white. Straight edges on whole pixels have no blended shades, so these comparisons are exact.
  for (int x = 5; x < 25; ++x) EXPECT_EQ(shot.at(x, 4), (Color{200, 30, 30, 0}));
  EXPECT_EQ(shot.at(4, 4), (Color{255, 255, 255, 0}));
  EXPECT_EQ(shot.at(59, 30), (Color{0, 0, 180, 0}));
}

TEST(Canvas, IsAnUnflippedHostForNativeViews) {
  CanvasWindow w;
  id view = w.canvas->Handle();
  BOOL flipped = objc::send<BOOL, "isFlipped">(view);
  EXPECT_FALSE(flipped);
  // The reference from alloc is kept until the release below, so the view can still be asked for
  // its frame.
  id hosted = objc::send<id, "initWithFrame:">(appkit::alloc<"NSView">(), appkit::Rect{{0, 0}, {60, 40}});
  // This mask makes the subview stretch with its superview; the frame checks below depend on it.
  objc::send<void, "setAutoresizingMask:">(hosted, 18UL);
  objc::send<void, "addSubview:">(view, hosted);
  w.canvas->Width(150);
  w.canvas->Height(30);
  appkit::Rect frame = objc::send<appkit::Rect, "frame">(hosted);
  EXPECT_DOUBLE_EQ(frame.size.width, 150);
  EXPECT_DOUBLE_EQ(frame.size.height, 30);
  objc::send<void, "release">(hosted);
  // Top counts from above while the native origin lies at the bottom, so shrinking from 40 to 30
  // must also shift the native frame to keep Top at 10.
  EXPECT_EQ(w.canvas->Top(), 10);

  // Clears the redraw mark first, so that finding it set afterwards shows that Enabled asked for a
  // redraw.
  objc::send<void, "setNeedsDisplay:">(view, appkit::no);
  w.canvas->Enabled(false);
  BOOL dirty = objc::send<BOOL, "needsDisplay">(view);
  EXPECT_TRUE(dirty);
}

TEST(Canvas, MouseEventsUseTopLeftCoordinatesAndFollowTheMouseDownAnswer) {
  // Each answer gets a fresh window. After true the drag and the release reach the canvas; after
  // false only the press is recorded.
  for (bool takeDrag : {true, false}) {
    CanvasWindow w;
    std::vector<std::string> events;
    auto record = [&](const char* name, int x, int y) {
      events.push_back(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    w.canvas->MouseDown = [&](int x, int y) {
      record("down", x, y);
      return takeDrag;
    };
    w.canvas->MouseDrag = [&](int x, int y) { record("drag", x, y); };
    w.canvas->MouseUp = [&](int x, int y) { record("up", x, y); };
    // For (3, 5) at() passes on 23.5 and 15.5, the middle of the pixel; the canvas must answer in
    // whole coordinates from its own corner.
    w.send(gui_testing::mouseEvent(w.window->Handle(), appkit::kLeftMouseDown, w.at(3, 5)));
    w.send(gui_testing::mouseEvent(w.window->Handle(), 6 /* left dragged */, w.at(7, 9)));
    w.send(gui_testing::mouseEvent(w.window->Handle(), 2 /* left up */, w.at(8, 9)));
    std::vector<std::string> expected{"down 3,5"};
    if (takeDrag) expected.insert(expected.end(), {"drag 7,9", "up 8,9"});
    EXPECT_EQ(events, expected);
  }
}

TEST(Canvas, KeysArriveAsTheFrameworksCharacters) {
  CanvasWindow w;
  bool focused = false;
  w.canvas->GotFocus = [&] { focused = true; };
  w.canvas->LostFocus = [&] { focused = false; };
  // Takes the focus away first, so that the SetFocus below is a real change and has to call
  // GotFocus.
  objc::send<BOOL, "makeFirstResponder:">(w.window->Handle(), static_cast<id>(nullptr));
  EXPECT_FALSE(focused);
  std::vector<std::string> keys;
  w.canvas->KeyDown = [&](const std::string& key) {
    keys.push_back(key);
    return true;
  };
  w.canvas->SetFocus();
  EXPECT_TRUE(focused);
  // The first four native characters become control characters; the other six must pass unchanged,
  // the last of them longer than one byte in UTF-8.
  const std::vector<std::pair<std::string, std::string>> table = {
      {"\uF700", "\x1e"}, {"\uF701", "\x1f"}, {"\uF702", "\x1c"}, {"\uF703", "\x1d"},
      {"\r", "\r"},       {"\x03", "\x03"},   {"\t", "\t"},       {"\x1b", "\x1b"},
      {"a", "a"},         {"é", "é"},
  };
  for (const auto& [native, framework] : table) {
    keys.clear();
    w.send(gui_testing::keyEvent(w.window->Handle(), native));
    ASSERT_EQ(keys.size(), 1u) << native;
    EXPECT_EQ(keys[0], framework);
    EXPECT_EQ(KeyText(native), framework);
  }
}

// A canvas over another that paints green, in a window whose background is a known grey-blue; the
// upper canvas paints only its top-left corner red.
TEST(Canvas, TransparencyAndErasingDecideWhatShowsWherePaintDrawsNothing) {
  struct Case {
    bool transparent, doubleBuffer;
    Color unpainted;
  };
  // 51, 102 and 153 are 0.2, 0.4 and 0.6 of 255, the components given to the window's background
  // below.
  const Color green{0, 153, 0, 0}, background{51, 102, 153, 0}, red{255, 0, 0, 0};
  const std::vector<Case> cases = {
      {true, false, green},
      {true, true, green},
      {false, false, background},
      {false, true, background},
  };
  for (const auto& c : cases) {
    CanvasWindow w;
    objc::send<void, "setBackgroundColor:">(
        w.window->Handle(), objc::send<id, "colorWithCalibratedRed:green:blue:alpha:">(objc::cls<"NSColor">(), 0.2, 0.4, 0.6, 1.0));
    w.canvas->Paint = [&](Graphics& g) {
      g.ForeColor = green;
      g.FillRect(0, 0, g.Width(), g.Height());
    };
    // It has the lower canvas's bounds and is added after it, so it covers that canvas completely.
    auto upper = std::make_shared<Canvas>();
    upper->SetBounds(20, 10, 60, 40);
    upper->Transparent(c.transparent);
    upper->DoubleBuffer = c.doubleBuffer;
    upper->Paint = [&](Graphics& g) {
      g.ForeColor = red;
      g.FillRect(0, 0, 10, 10);
    };
    w.window->AddControl(upper);
    BOOL opaque = objc::send<BOOL, "isOpaque">(upper->Handle());
    EXPECT_EQ(opaque != 0, !c.transparent);
    gui_testing::Capture shot(upper->Handle());
    // (9, 9) is the last pixel of the 10 by 10 red square, (10, 10) the first one beyond it.
    EXPECT_EQ(shot.at(9, 9), red) << c.transparent << c.doubleBuffer;
    EXPECT_EQ(shot.at(10, 10), c.unpainted) << c.transparent << c.doubleBuffer;
    EXPECT_EQ(shot.at(59, 39), c.unpainted) << c.transparent << c.doubleBuffer;
  }
}

TEST(Canvas, DoubleBufferedPaintLandsOnTheSamePixels) {
  CanvasWindow w;
  w.canvas->Paint = scene;
  gui_testing::Capture direct(w.canvas->Handle());
  w.canvas->DoubleBuffer = true;
  gui_testing::Capture buffered(w.canvas->Handle());
  int different = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (!near(direct.at(x, y), buffered.at(x, y))) ++different;
  EXPECT_EQ(different, 0);
  EXPECT_EQ(buffered.at(5, 4), (Color{200, 30, 30, 0}));
}

}  // namespace


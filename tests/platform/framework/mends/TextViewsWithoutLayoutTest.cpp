#include "platform/framework/mends/TextViewsWithoutLayout.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/Window.h"
#include "platform/framework/mends/TextContainerTies.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ViewScreenshot.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A text view left without a layout manager, as its container is taken away, under real clicks on the
// test's X server.
namespace {

using gui_testing::Speed;

struct Range {
  unsigned long location, length;
};

std::shared_ptr<TextArea> areaAt(double top, const std::string& text) {
  auto area = std::make_shared<TextArea>();
  area->Left(10);
  area->Top(top);
  area->Width(300);
  area->Height(60);
  area->Text(text);
  return area;
}

// The middle of `view` on the X server's screen (top-left origin).
std::pair<int, int> onServer(id view) {
  const appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(view);
  id window = objc::send<id, "window">(view);
  const appkit::Point inWindow = objc::send<appkit::Point, "convertPoint:toView:">(
      view, appkit::Point{bounds.size.width / 2, bounds.size.height / 2}, static_cast<id>(nullptr));
  const appkit::Point onScreen = objc::send<appkit::Point, "convertBaseToScreen:">(window, inWindow);
  const appkit::Rect screen = objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(window));
  return {static_cast<int>(onScreen.x), static_cast<int>(screen.size.height - onScreen.y)};
}

class TextViewWithoutLayoutInAFreshProcess : public testing::TestWithParam<Speed> {};

// Clicks of each button on it, a middle click with text in the X selection among them, and the X
// selection's copy: each does nothing, as a message to its missing network would (GNUstep's own
// pasteSelection and copySelection crashed on the layout manager's missing selection).
TEST_P(TextViewWithoutLayoutInAFreshProcess, ClicksOfEachButtonAndTheXSelectionDoNothing) {
  if (!testing_support::inAFreshProcess()) return;
  const Speed speed = GetParam();
  Application app;
  auto window = std::make_shared<Window>();
  window->Width(320);
  window->Height(150);
  auto selected = areaAt(10, "the X selection");
  auto bare = areaAt(80, "let go with its container");
  window->AddControl(selected);
  window->AddControl(bare);
  window->Show();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(window->Handle()); }));
  objc::send<void, "setSelectedRange:">(selected->TextView(), Range{0, 15});
  objc::send<void, "copySelection">(selected->TextView());
  id view = bare->TextView();
  appkit::setTextContainer(view, nullptr);
  const auto [x, y] = onServer(view);
  for (unsigned button : {1u, 2u, 3u}) {
    SCOPED_TRACE(button);
    gui_testing::serverClick(x, y, button, speed);
    ASSERT_TRUE(gui_testing::serverSettled());
    gui_testing::pump(0.2);
    if (button == 3) gui_testing::serverKeys({"Escape"}, speed);
    gui_testing::pump(0.2);
  }
  objc::send<void, "copySelection">(view);
  EXPECT_EQ((objc::send<id, "textContainer">(view)), nullptr);
  EXPECT_EQ(objc::text(objc::send<id, "string">(view)), "");
  EXPECT_EQ(selected->Text(), "the X selection");
  gui_testing::saveScreenshot(objc::send<id, "contentView">(window->Handle()),
                              std::string("text-view-without-layout-clicked-") + gui_testing::speedName(speed) + ".png");
  window->Close();
}

INSTANTIATE_TEST_SUITE_P(Speeds, TextViewWithoutLayoutInAFreshProcess, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

}  // namespace

// The developer window on the test's X server: its controls, and Cancel rebuilding the Recent menu.
#include "ui/menus/wndDebug.h"

#include "engine/EngineApp.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PushButton.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/ui/DesktopTest.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class wndDebugTest : public ui_testing::DesktopTest {};

// The application's side the window reaches: counts the rebuilds of the Recent submenu.
class RecordingApp : public EngineApp {
 public:
  int recentRebuilds = 0;
  // The other duties are empty, so the rebuild count is all that this object records.
  void UpdateLastChecked() override {}
  void UpdateStatusIcon(bool) override {}
  void SetTimerStatus() override {}
  void UpdateRecentMenu() override { ++recentRebuilds; }
  void ShowTrouble(const std::string&) override {}
};

std::shared_ptr<wndDebug> shownDebugWindow() {
  auto window = wndDebug::Implicit();
  window->Show();
  // An ASSERT cannot be used in a function that returns a value, so a failure here is reported and
  // the test goes on.
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0; }));
  return window;
}

void press(const Window& window, const std::string& key) {
  objc::send<void, "sendEvent:">(gui_testing::app(), gui_testing::keyEvent(window.Handle(), key));
  gui_testing::pump();
}

TEST_F(wndDebugTest, ATitledResizableWindowWithItsLabelAndThreeButtons) {
  auto window = shownDebugWindow();
  EXPECT_EQ(window->Title(), "Developers Playground");
  EXPECT_EQ(window->Width(), 600);
  EXPECT_EQ(window->Height(), 400);
  EXPECT_TRUE(window->Resizeable());
  EXPECT_EQ(window->MinWidth(), 64);
  EXPECT_EQ(window->MinHeight(), 64);
  struct Case {
    std::shared_ptr<PushButton> button;
    const char* caption;
    int left;
    bool isDefault, isCancel;
  };
  // The three buttons share one row and stand 92 apart; only OK answers Return and only Cancel
  // answers Escape.
  for (const Case& c : {Case{window->btnCancel(), "Cancel", 168, false, true},
                        Case{window->btnOkay(), "OK", 260, true, false},
                        Case{window->btnButton(), "Button", 352, false, false}}) {
    EXPECT_EQ(c.button->Caption(), c.caption);
    EXPECT_EQ(c.button->Left(), c.left);
    EXPECT_EQ(c.button->Top(), 78);
    EXPECT_EQ(c.button->Default(), c.isDefault) << c.caption;
    EXPECT_EQ(c.button->Cancel(), c.isCancel) << c.caption;
  }
  EXPECT_NE(window->lblArray()->Text().find("Press Alt+H (the Help menu with Alt held) and choose Debug."), std::string::npos);
  EXPECT_EQ(wndDebug::Implicit(), window) << "one developer window at a time";
  ui_testing::screenshot(*window, "debug-window.png");
  // 64 is the smallest size allowed, and it leaves Cancel, at 168, beyond the right edge without
  // moving it.
  window->Width(64);
  window->Height(64);
  EXPECT_EQ(window->btnCancel()->Left(), 168) << "the controls keep to the top left corner";
  window->Close();
  // The closed window is still held here, so a new one cannot turn up at the same address and pass
  // for it.
  EXPECT_NE(wndDebug::Implicit(), window);
}

TEST_F(wndDebugTest, CancelAndEscapeRebuildTheRecentMenuWhileReturnAndButtonDoNothing) {
  gui_testing::FollowingWindows following;
  // The window is never handed this object; it only has to exist before Cancel is pushed.
  RecordingApp app;
  auto window = shownDebugWindow();
  window->btnCancel()->Push();
  EXPECT_EQ(app.recentRebuilds, 1);
  press(*window, "\x1b");
  EXPECT_EQ(app.recentRebuilds, 2);
  // Return presses the default button, OK, so the count has to stay at 2 through all three
  // presses.
  press(*window, "\r");
  window->btnOkay()->Push();
  window->btnButton()->Push();
  EXPECT_EQ(app.recentRebuilds, 2);
  // Not even Cancel or Escape closes the window.
  EXPECT_TRUE(window->IsOpen());
}

}  // namespace

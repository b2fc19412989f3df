// The status menu in a real system tray (a trayer process on the test's own X server), used as a
// person uses it: its menu wrapper's events fire.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSStatusItem.h"
#include "platform/objc/Strings.h"
#include "platform/tray/StatusBar.h"
#include "tests/native/appkit/StatusMenu.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/tray/TrayDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cocoa::NSMenu;
using Cocoa::NSMenuItem;

struct Rect {
  double x, y, width, height;
};

// Runs `step` from the run loop (menu tracking included) every pass of a short timer until it
// answers True.
void repeatUntilDone(std::function<bool()> step) {
  gui_testing::after(0.05, [step] {
    if (!step()) repeatUntilDone(step);
  });
}

class StatusMenuInTrayTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
    display = tray_test::openPrivateDisplay();
    ASSERT_NE(display, nullptr);
    trayer = tray_test::startTrayer(display);
    ASSERT_NE(trayer, nullptr);
    ::id defaults = objc::send<::id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
    objc::send<void, "setBool:forKey:">(defaults, static_cast<BOOL>(YES), objc::string("GSSuppressAppIcon"));
    gui_testing::app();
    tray::installStatusBar();
    bar = Cocoa::NSStatusBar::SystemStatusBar();
    ASSERT_NE(bar, nullptr);
    status = bar->CreateStatusItem(-1, [this](const std::shared_ptr<NSMenuItem>& item) {
      events.push_back("handler " + item->Title());
    });
    status->Title("G");
    menu = appkit_test::statusMenu();
    NSMenu& top = *menu.top;
    top.WillOpen = [this](const std::shared_ptr<NSMenu>& about) { note("open", about); };
    top.DidClose = [this](const std::shared_ptr<NSMenu>& about) { note("close", about); };
    top.WillHighlightItem = [this](const std::shared_ptr<NSMenu>& about, const std::shared_ptr<NSMenuItem>& item) {
      note("highlight " + (item->Id() == nullptr ? std::string("nothing") : item->Title()), about);
    };
    top.MenuAction = [this](const std::shared_ptr<NSMenu>& about, const std::shared_ptr<NSMenuItem>& item) {
      note("action " + item->Title(), about);
    };
    status->Menu(menu.top);
  }
  void TearDown() override {
    if (status != nullptr) bar->RemoveStatusItem(status);
    if (trayer) trayer->stop();
    if (display) XCloseDisplay(display);
  }

  void note(const std::string& what, const std::shared_ptr<NSMenu>& about) {
    events.push_back(about->Id() == menu.top->Id() ? what : what + " (another menu)");
  }
  bool saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

  // The centre of row `index` of the open top menu, in root-window coordinates.
  std::pair<int, int> rowCentre(long index) const {
    ::id window = objc::send<::id, "window">(menu.top->Id());
    ::id view = objc::send<::id, "menuRepresentation">(menu.top->Id());
    Rect inView = objc::send<Rect, "rectOfItemAtIndex:">(view, index);
    Rect inWindow = objc::send<Rect, "convertRect:toView:">(view, inView, static_cast<::id>(nullptr));
    Rect frame = objc::send<Rect, "frame">(window);
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    return {static_cast<int>(frame.x + inWindow.x + inWindow.width / 2),
            screenHeight - static_cast<int>(frame.y + inWindow.y + inWindow.height / 2)};
  }
  void pointAt(std::pair<int, int> place) const {
    XTestFakeMotionEvent(display, -1, place.first, place.second, 0);
    XFlush(display);
  }

  Display* display = nullptr;
  std::unique_ptr<testing_support::ChildProcess> trayer;
  std::shared_ptr<Cocoa::NSStatusBar> bar;
  std::shared_ptr<Cocoa::NSStatusItem> status;
  appkit_test::StatusMenu menu;
  std::vector<std::string> events;
};

TEST_F(StatusMenuInTrayTest, OpeningPointingChoosingAndClosingRaiseTheMenusEvents) {
  Window root = DefaultRootWindow(display);
  Window icon = None;
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return (icon = tray_test::findIcon(display, root)) != None; }));
  int iconX = 0, iconY = 0;
  Window child;
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);

  // Inside the menu's tracking: point at "Pause" (row 3), then at "Check Now" (row 0), each once the
  // menu has reported the row before; then click.
  bool shot = false;
  repeatUntilDone([&, step = 0]() mutable {
    if (!saw("open")) return false;
    if (step == 0 && objc::send<BOOL, "isVisible">(objc::send<::id, "window">(menu.top->Id())) != 0) {
      pointAt(rowCentre(3));
      step = 1;
    } else if (step == 1 && saw("highlight Pause")) {
      if (!shot) tray_test::screenshot(display, "status-menu-highlighted.png"), shot = true;
      pointAt(rowCentre(0));
      step = 2;
    } else if (step == 2 && saw("highlight Check Now")) {
      XTestFakeButtonEvent(display, 1, True, 0);
      XTestFakeButtonEvent(display, 1, False, 0);
      XFlush(display);
      return true;
    }
    return false;
  });
  tray_test::click(display, iconX + 4, iconY + 4);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return saw("close"); })) << testing::PrintToString(events);

  // Opened first and closed last; the choice reached the status item's handler and, at the close,
  // the menu's MenuAction; Pause was only pointed at.
  ASSERT_GE(events.size(), 5u);
  EXPECT_EQ(events.front(), "open");
  EXPECT_EQ(events.back(), "close");
  EXPECT_TRUE(saw("highlight Pause"));
  EXPECT_TRUE(saw("handler Check Now"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "action Check Now"), 1);
  EXPECT_FALSE(saw("action Pause"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "open"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
}

}  // namespace

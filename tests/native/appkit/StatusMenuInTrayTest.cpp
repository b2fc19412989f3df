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
#include "tests/support/FreshProcess.h"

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

// The process's status bar is chosen once, and other tests of this executable choose the headless
// recorder: each test starts its tray and status item in a process of its own.
class StatusMenuInTrayInAFreshProcess : public testing::Test {
 protected:
  void start() {
    if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
    ASSERT_TRUE(tray_test::openTrayDisplay(display, trayer));
    ::id defaults = objc::send<::id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
    objc::send<void, "setBool:forKey:">(defaults, static_cast<BOOL>(YES), objc::string("GSSuppressAppIcon"));
    gui_testing::app();
    tray::installStatusBar();
    bar = Cocoa::NSStatusBar::SystemStatusBar();
    ASSERT_NE(bar, nullptr);
    status = bar->CreateStatusItem(-1, [this](const std::shared_ptr<NSMenuItem>& item) {
      chosen.push_back(item->Title());
    });
    status->Title("G");
    menu = appkit_test::statusMenu();
    for (const auto& [events, observed] : {std::pair{&topEvents, menu.top}, std::pair{&recentEvents, menu.recent}}) {
      auto log = [events, observed](const std::string& what, const std::shared_ptr<NSMenu>& about) {
        events->push_back(about->Id() == observed->Id() ? what : what + " (another menu)");
      };
      observed->WillOpen = [log](const std::shared_ptr<NSMenu>& about) { log("open", about); };
      observed->DidClose = [log](const std::shared_ptr<NSMenu>& about) { log("close", about); };
      observed->WillHighlightItem = [log](const std::shared_ptr<NSMenu>& about,
                                          const std::shared_ptr<NSMenuItem>& item) {
        log("highlight " + (item->Id() == nullptr ? std::string("nothing") : item->Title()), about);
      };
      observed->MenuAction = [log](const std::shared_ptr<NSMenu>& about, const std::shared_ptr<NSMenuItem>& item) {
        log("action " + item->Title(), about);
      };
    }
    status->Menu(menu.top);
  }
  void TearDown() override {
    if (status != nullptr) bar->RemoveStatusItem(status);
    if (trayer) trayer->stop();
    if (display) XCloseDisplay(display);
  }

  static bool saw(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
  static long count(const std::vector<std::string>& events, const std::string& event) {
    return std::count(events.begin(), events.end(), event);
  }

  // Clicks the status icon and, inside the menu's tracking, takes one step of `steps` each time the
  // one before has been done (a step answers whether it could be taken yet); then a click where the
  // pointer is, unless `clickAfter` is false (the last step clicks).
  void clickIconThen(std::vector<std::function<bool()>> steps, bool clickAfter = true) {
    Window root = DefaultRootWindow(display);
    Window icon = None;
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return (icon = tray_test::findIcon(display, root)) != None; }));
    int iconX = 0, iconY = 0;
    Window child;
    XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);
    if (clickAfter) steps.push_back([this] { return press(), true; });
    repeatUntilDone([this, steps, next = std::size_t{0}]() mutable {
      while (next < steps.size() && steps[next]()) ++next;
      return next == steps.size();
    });
    tray_test::click(display, iconX + 4, iconY + 4);
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return saw(topEvents, "close"); })) << testing::PrintToString(topEvents);
  }
  // A step that points at row `index` of `shown` once it shows and `ready` holds, and is taken once
  // `reached` holds. GNUstep shows a submenu before it moves it beside its menu: the row is pointed
  // at again wherever it has gone.
  std::function<bool()> pointAt(const std::shared_ptr<NSMenu>& shown, long index, std::function<bool()> ready,
                                std::function<bool()> reached) {
    return [this, shown, index, ready, reached, pointed = std::pair<int, int>{-1, -1}]() mutable {
      if (reached()) return true;
      if (!ready() || objc::send<BOOL, "isVisible">(objc::send<::id, "window">(shown->Id())) == 0) return false;
      const auto centre = rowCentre(shown->Id(), index);
      if (centre != pointed) {
        XTestFakeMotionEvent(display, -1, centre.first, centre.second, 0);
        XFlush(display);
        pointed = centre;
      }
      return false;
    };
  }

  // A step that, once `shown` shows and `ready` holds, moves the pointer to row `index` and clicks
  // there in one batch, as a machine clicks.
  std::function<bool()> clickAtOnce(const std::shared_ptr<NSMenu>& shown, long index, std::function<bool()> ready) {
    return [this, shown, index, ready] {
      if (!ready() || objc::send<BOOL, "isVisible">(objc::send<::id, "window">(shown->Id())) == 0) return false;
      const auto [x, y] = rowCentre(shown->Id(), index);
      XTestFakeMotionEvent(display, -1, x, y, 0);
      press();
      return true;
    };
  }
  // A press and release of the first button where the pointer is, in one batch.
  void press() {
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
  }

  // The centre of row `index` of an open menu, in root-window coordinates.
  std::pair<int, int> rowCentre(::id shown, long index) const {
    ::id window = objc::send<::id, "window">(shown);
    ::id view = objc::send<::id, "menuRepresentation">(shown);
    Rect inView = objc::send<Rect, "rectOfItemAtIndex:">(view, index);
    Rect inWindow = objc::send<Rect, "convertRect:toView:">(view, inView, static_cast<::id>(nullptr));
    Rect frame = objc::send<Rect, "frame">(window);
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    return {static_cast<int>(frame.x + inWindow.x + inWindow.width / 2),
            screenHeight - static_cast<int>(frame.y + inWindow.y + inWindow.height / 2)};
  }

  Display* display = nullptr;
  std::unique_ptr<testing_support::ChildProcess> trayer;
  std::shared_ptr<Cocoa::NSStatusBar> bar;
  std::shared_ptr<Cocoa::NSStatusItem> status;
  appkit_test::StatusMenu menu;
  std::vector<std::string> topEvents, recentEvents, chosen;
};

TEST_F(StatusMenuInTrayInAFreshProcess, OpeningPointingChoosingAndClosingRaiseTheMenusEvents) {
  if (!testing_support::inAFreshProcess()) return;
  ASSERT_NO_FATAL_FAILURE(start());
  if (IsSkipped()) return;
  // Point at "Pause" (row 3), then at "Check Now" (row 0), each once the row before was reported.
  bool shot = false;
  clickIconThen({pointAt(
                     menu.top, 3, [&] { return saw(topEvents, "open"); },
                     [&] { return saw(topEvents, "highlight Pause"); }),
                 pointAt(
                     menu.top, 0,
                     [&] {
                       if (!shot) tray_test::screenshot(display, "status-menu-highlighted.png"), shot = true;
                       return true;
                     },
                     [&] { return saw(topEvents, "highlight Check Now"); })});

  // Opened first; the choice reached the status item's handler and the menu's MenuAction once the
  // menu had closed (and let go of the keyboard); Pause was only pointed at.
  ASSERT_GE(topEvents.size(), 5u);
  EXPECT_EQ(topEvents.front(), "open");
  EXPECT_EQ(topEvents.back(), "action Check Now");
  EXPECT_EQ(topEvents[topEvents.size() - 2], "close");
  EXPECT_EQ(chosen, (std::vector<std::string>{"Check Now"}));
  EXPECT_EQ(count(topEvents, "action Check Now"), 1);
  EXPECT_FALSE(saw(topEvents, "action Pause"));
  EXPECT_EQ(count(topEvents, "open"), 1);
  EXPECT_EQ(count(topEvents, "close"), 1);
  EXPECT_TRUE(recentEvents.empty()) << testing::PrintToString(recentEvents);
}

// A row clicked with the pointer's move to it, its press and release in one batch: the choice is
// reported once, after the menu has closed.
TEST_F(StatusMenuInTrayInAFreshProcess, ARowClickedAtMachineSpeedIsChosen) {
  if (!testing_support::inAFreshProcess()) return;
  ASSERT_NO_FATAL_FAILURE(start());
  if (IsSkipped()) return;
  clickIconThen({clickAtOnce(menu.top, 0, [&] { return saw(topEvents, "open"); })}, false);
  EXPECT_EQ(chosen, (std::vector<std::string>{"Check Now"}));
  EXPECT_EQ(count(topEvents, "action Check Now"), 1) << testing::PrintToString(topEvents);
  EXPECT_EQ(topEvents.back(), "action Check Now");
  EXPECT_EQ(count(topEvents, "close"), 1);
}

TEST_F(StatusMenuInTrayInAFreshProcess, ASubmenuReportsItsOwnOpeningChoiceAndClosing) {
  if (!testing_support::inAFreshProcess()) return;
  ASSERT_NO_FATAL_FAILURE(start());
  if (IsSkipped()) return;
  // "Recent" (row 5) opens its submenu; its second link ("two") is chosen.
  clickIconThen({pointAt(
                     menu.top, 5, [&] { return saw(topEvents, "open"); },
                     [&] { return saw(topEvents, "highlight Recent"); }),
                 pointAt(
                     menu.recent, 1, [&] { return saw(recentEvents, "open"); },
                     [&] { return saw(recentEvents, "highlight two"); })});
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return saw(recentEvents, "close"); })) << testing::PrintToString(recentEvents);
  EXPECT_EQ(chosen, (std::vector<std::string>{"two"}));
  // GNUstep closes the submenu before it sends the choice, which is then reported at once.
  EXPECT_EQ(recentEvents.front(), "open");
  EXPECT_EQ(count(recentEvents, "close"), 1);
  EXPECT_EQ(count(recentEvents, "action two"), 1) << testing::PrintToString(recentEvents);
  EXPECT_TRUE(saw(topEvents, "highlight Recent"));
  EXPECT_EQ(count(topEvents, "open"), 1);
  EXPECT_EQ(count(topEvents, "close"), 1);
  EXPECT_EQ(std::find_if(topEvents.begin(), topEvents.end(), [](const std::string& e) { return e.starts_with("action"); }),
            topEvents.end());
}

}  // namespace

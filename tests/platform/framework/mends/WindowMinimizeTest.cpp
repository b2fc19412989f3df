#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerProperty.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

// A window minimizes as the desktop's windows do: the window manager makes it iconic and keeps it
// in its list of clients (a task bar shows it), GNUstep shows no tile of its own, and it stays so
// until the task bar or the program brings it back with the keyboard.
namespace {

bool hidden(unsigned long window) {
  const auto states = gui_testing::serverAtoms(window, "_NET_WM_STATE");
  return std::find(states.begin(), states.end(), "_NET_WM_STATE_HIDDEN") != states.end();
}

bool iconic(unsigned long window) {
  constexpr unsigned long kIconicState = 3;
  const auto state = gui_testing::serverProperty(window, "WM_STATE");
  return !state.empty() && state[0] == kIconicState;
}

bool miniaturized(id window) { return objc::send<BOOL, "isMiniaturized">(window) != 0; }

// Whether GNUstep shows a miniwindow (its 64x64 tile) of any window, as it knows it or on the screen.
bool tileShown() {
  id windows = objc::send<id, "windows">(gui_testing::app());
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(windows); ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    if (objc::send<BOOL, "isKindOfClass:">(window, objc::cls<"NSMiniWindow">()) &&
        (objc::send<BOOL, "isVisible">(window) || gui_testing::serverViewable(gui_testing::serverWindow(window))))
      return true;
  }
  return false;
}

struct Road {
  const char* name;
  std::function<void(Window&, unsigned long)> take;
};

// Minimizing: the window's own Minimize (its Window menu's item), and the window manager's (its
// frame's button, a pager or task bar asking). Each is asked for at once once the window has the
// keyboard, while the application may not yet have handled the events of its showing.
const Road kMinimizers[] = {
    {"its Minimize", [](Window& window, unsigned long) {
       objc::send<void, "performMiniaturize:">(window.Handle(), static_cast<id>(nullptr));
     }},
    {"the window manager", [](Window&, unsigned long shown) { gui_testing::serverMinimize(shown); }},
};
// Restoring: the task bar asks the window manager to activate the window; the tray menu's window
// items show it.
const Road kRestorers[] = {
    {"the task bar", [](Window&, unsigned long shown) { gui_testing::serverActivate(shown); }},
    {"the tray menu", [](Window& window, unsigned long) { window.Show(); }},
};

void minimizeAndRestoreEveryWay() {
  for (const Road& minimize : kMinimizers) {
    for (const Road& restore : kRestorers) {
      SCOPED_TRACE(testing::Message() << "minimized by " << minimize.name << ", restored by " << restore.name);
      auto window = std::make_shared<Window>();
      window->Title("Minimized");
      window->Show();
      const gui_testing::ClosesAtEnd closing{window};
      const unsigned long shown = gui_testing::serverWindow(window->Handle());
      ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(window->Handle()); }));
      ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverListed(shown); })) << "never listed";
      minimize.take(*window, shown);
      EXPECT_TRUE(gui_testing::pumpUntil([&] {
        return iconic(shown) && hidden(shown) && !gui_testing::serverViewable(shown) && miniaturized(window->Handle());
      })) << "not minimized";
      // Nothing the application still had to handle brings it back.
      EXPECT_TRUE(gui_testing::serverSettled());
      EXPECT_FALSE(gui_testing::serverViewable(shown)) << "shown again at once";
      EXPECT_TRUE(iconic(shown) && hidden(shown));
      EXPECT_TRUE(gui_testing::serverListed(shown)) << "left the task list";
      EXPECT_FALSE(tileShown()) << "GNUstep's tile";
      restore.take(*window, shown);
      EXPECT_TRUE(gui_testing::pumpUntil([&] {
        return gui_testing::serverFocused(window->Handle()) && !miniaturized(window->Handle());
      })) << "not back with the keyboard";
      EXPECT_TRUE(gui_testing::serverViewable(shown));
      EXPECT_FALSE(iconic(shown) || hidden(shown));
      EXPECT_TRUE(window->Visible());
      EXPECT_FALSE(tileShown());
    }
  }
}

TEST(WindowMinimize, AMinimizedWindowStaysInTheTaskListOffTheScreenAndComesBackWithTheKeyboard) {
  minimizeAndRestoreEveryWay();
}

// The program makes its application before any window: the display server is made then.
TEST(WindowMinimizeInAFreshProcess, AnApplicationMadeFirstLeavesMinimizingToTheWindowManager) {
  if (!testing_support::inAFreshProcess()) return;
  Application application;
  minimizeAndRestoreEveryWay();
}

}  // namespace

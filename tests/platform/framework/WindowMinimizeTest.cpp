#include "platform/framework/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// A window minimizes as the desktop's windows do: the window manager makes it iconic and keeps it
// in its list of clients (a task bar shows it), GNUstep shows no tile of its own, and the task
// bar's request to activate it brings it back with the keyboard.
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

// Whether GNUstep shows a miniwindow (its 64x64 tile) of any window.
bool tileShown() {
  id windows = objc::send<id, "windows">(gui_testing::app());
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(windows); ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    if (objc::send<BOOL, "isKindOfClass:">(window, objc::cls<"NSMiniWindow">()) && objc::send<BOOL, "isVisible">(window))
      return true;
  }
  return false;
}

// The window manager's minimize is what its frame's button and a pager send; a task bar asks to
// activate the window, the tray menu's window items show it.
TEST(WindowMinimize, AMinimizedWindowStaysInTheTaskListAndComesBackWithTheKeyboard) {
  const std::pair<const char*, std::function<void(Window&, unsigned long)>> restorers[] = {
      {"the task bar", [](Window&, unsigned long shown) { gui_testing::serverActivate(shown); }},
      {"Show", [](Window& window, unsigned long) { window.Show(); }},
  };
  for (const auto& [how, restore] : restorers) {
    SCOPED_TRACE(how);
    auto window = std::make_shared<Window>();
    window->Title("Minimized");
    window->Show();
    const gui_testing::ClosesAtEnd closing{window};
    const unsigned long shown = gui_testing::serverWindow(window->Handle());
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(window->Handle()); }));
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverListed(shown); })) << "never listed";
    gui_testing::serverMinimize(shown);
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return iconic(shown) && hidden(shown); })) << "not minimized";
    gui_testing::pump();
    EXPECT_FALSE(gui_testing::serverViewable(shown));
    EXPECT_TRUE(gui_testing::serverListed(shown)) << "left the task list";
    EXPECT_FALSE(tileShown()) << "GNUstep's tile";
    restore(*window, shown);
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(window->Handle()); })) << "not back";
    EXPECT_TRUE(gui_testing::serverViewable(shown));
    EXPECT_FALSE(iconic(shown) || hidden(shown));
    EXPECT_FALSE((objc::send<BOOL, "isMiniaturized">(window->Handle())));
    EXPECT_FALSE(tileShown());
  }
}

}  // namespace

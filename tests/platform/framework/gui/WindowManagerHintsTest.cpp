#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The buttons a window manager puts on a frame follow the window's Motif hints, read when the window
// is mapped: the functions the window allows and the decorations it asks for. openbox reports what
// it allows in _NET_WM_ALLOWED_ACTIONS: of the hints it honours the resize function alone (without
// it there is no maximize either, though the frame keeps an idle maximize button), and it offers to
// minimize every normal window; a window without a minimize button comes back when minimized.
namespace {

constexpr unsigned long kFunctionsField = 1, kDecorationsField = 2;
constexpr unsigned long kFunctionMinimize = 8, kFunctionMaximize = 16;
constexpr unsigned long kDecorationMinimize = 32, kDecorationMaximize = 64;

struct Buttons {
  bool minimize, maximize;
};

// The buttons the window's hints ask the window manager for, once it has framed the window.
Buttons hintedButtons(unsigned long window) {
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return !gui_testing::serverAtoms(window, "_NET_WM_ALLOWED_ACTIONS").empty(); }));
  const auto hints = gui_testing::serverProperty(window, "_MOTIF_WM_HINTS");
  EXPECT_EQ(hints.size(), 5u);
  if (hints.size() < 3) return {true, true};
  EXPECT_EQ(hints[0] & (kFunctionsField | kDecorationsField), kFunctionsField | kDecorationsField);
  const bool minimize = (hints[1] & kFunctionMinimize) != 0;
  const bool maximize = (hints[1] & kFunctionMaximize) != 0;
  EXPECT_EQ((hints[2] & kDecorationMinimize) != 0, minimize) << "the decorations agree with the functions";
  EXPECT_EQ((hints[2] & kDecorationMaximize) != 0, maximize) << "the decorations agree with the functions";
  return {minimize, maximize};
}

bool allows(unsigned long window, const std::string& action) {
  const auto allowed = gui_testing::serverAtoms(window, "_NET_WM_ALLOWED_ACTIONS");
  return std::find(allowed.begin(), allowed.end(), "_NET_WM_ACTION_" + action) != allowed.end();
}

// The window manager offers to close the window, and to maximize it both ways or neither.
void expectActions(unsigned long window, bool maximize) {
  EXPECT_TRUE(allows(window, "CLOSE"));
  EXPECT_EQ(allows(window, "MAXIMIZE_HORZ"), maximize);
  EXPECT_EQ(allows(window, "MAXIMIZE_VERT"), maximize);
}

std::shared_ptr<Window> shownWindow(Buttons buttons) {
  auto window = std::make_shared<Window>();
  window->MinimizeButton(buttons.minimize);
  window->Resizeable(buttons.maximize);
  window->Show();
  return window;
}

TEST(WindowManagerHints, AWindowAsksForTheButtonsItHasAndNoOthers) {
  for (const Buttons buttons : {Buttons{false, false}, Buttons{true, false}, Buttons{false, true}, Buttons{true, true}}) {
    SCOPED_TRACE(testing::Message() << "minimize " << buttons.minimize << ", maximize " << buttons.maximize);
    auto window = shownWindow(buttons);
    const gui_testing::ClosesAtEnd closingWindow{window};
    const unsigned long shown = gui_testing::serverWindow(window->Handle());
    const Buttons hinted = hintedButtons(shown);
    EXPECT_EQ(hinted.minimize, buttons.minimize);
    EXPECT_EQ(hinted.maximize, buttons.maximize);
    expectActions(shown, buttons.maximize);
  }
}

// Minimized by the window manager, the window without the button comes back, the one with it stays
// off the screen once the application and the window manager have done all they were asked.
TEST(WindowManagerHints, MinimizingTakesOnlyAWindowWithAMinimizeButtonOffTheScreen) {
  auto with = shownWindow({true, true}), without = shownWindow({false, true});
  const gui_testing::ClosesAtEnd closingWith{with};
  const gui_testing::ClosesAtEnd closingWithout{without};
  const unsigned long minimizable = gui_testing::serverWindow(with->Handle());
  const unsigned long kept = gui_testing::serverWindow(without->Handle());
  hintedButtons(minimizable);  // both framed
  hintedButtons(kept);
  gui_testing::serverMinimize(minimizable);
  gui_testing::serverMinimize(kept);
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverShownAgain(kept); }));
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return !gui_testing::serverViewable(minimizable); }));
  EXPECT_TRUE(gui_testing::serverSettled());
  EXPECT_TRUE(gui_testing::serverViewable(kept));
  EXPECT_TRUE(without->Visible());
  EXPECT_EQ((objc::send<BOOL, "isMiniaturized">(without->Handle())), appkit::no);
  EXPECT_FALSE(gui_testing::serverViewable(minimizable));
}

TEST(WindowManagerHints, AMessageBoxAsksForNeitherMinimizeNorMaximizeAndStaysWhenMinimized) {
  MessageDialog dialog;
  dialog.Message = "No minimize, no maximize";
  unsigned long shown = 0;
  bool back = false;
  gui_testing::whenModal([](id panel) { return gui_testing::serverFocused(panel); }, [&] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    shown = gui_testing::serverWindow(panel);
    const Buttons hinted = hintedButtons(shown);
    EXPECT_FALSE(hinted.minimize);
    EXPECT_FALSE(hinted.maximize);
    expectActions(shown, false);
    gui_testing::serverScreenshot("message-box-frame.png");
    gui_testing::serverMinimize(shown);
    // Back on the screen, the box has the keyboard again.
    gui_testing::whenModal(
        [&shown, &back](id box) {
          back = back || gui_testing::serverShownAgain(shown);
          return back && gui_testing::serverFocused(box);
        },
        [] {
          objc::send<void, "stopModal">(gui_testing::app());
          appkit::wakeEventLoop();
        });
  });
  dialog.ShowModal();
  EXPECT_TRUE(back);
}

}  // namespace

#include "platform/framework/MessageDialog.h"
#include "platform/framework/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The buttons a window manager puts on a frame follow the window's Motif hints, read when the window
// is mapped: the functions the window allows and the decorations it asks for. openbox honours the
// resize function alone (without it there is no maximize either) and reports what it allows in
// _NET_WM_ALLOWED_ACTIONS.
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

bool allowsMaximize(unsigned long window) {
  const auto allowed = gui_testing::serverAtoms(window, "_NET_WM_ALLOWED_ACTIONS");
  return std::find(allowed.begin(), allowed.end(), "_NET_WM_ACTION_MAXIMIZE_HORZ") != allowed.end();
}

TEST(WindowManagerHints, AWindowAsksForTheButtonsItHasAndNoOthers) {
  for (const Buttons buttons : {Buttons{false, false}, Buttons{true, false}, Buttons{false, true}, Buttons{true, true}}) {
    SCOPED_TRACE(testing::Message() << "minimize " << buttons.minimize << ", maximize " << buttons.maximize);
    auto window = std::make_shared<Window>();
    window->MinimizeButton(buttons.minimize);
    window->Resizeable(buttons.maximize);
    window->Show();
    const unsigned long shown = gui_testing::serverWindow(window->Handle());
    const Buttons hinted = hintedButtons(shown);
    EXPECT_EQ(hinted.minimize, buttons.minimize);
    EXPECT_EQ(hinted.maximize, buttons.maximize);
    EXPECT_EQ(allowsMaximize(shown), buttons.maximize);
  }
}

TEST(WindowManagerHints, AMessageBoxAsksForNeitherMinimizeNorMaximize) {
  MessageDialog dialog;
  dialog.Message = "No minimize, no maximize";
  bool read = false;
  gui_testing::after(0.05, [&read] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    ASSERT_NE(panel, nullptr);
    const unsigned long shown = gui_testing::serverWindow(panel);
    const Buttons hinted = hintedButtons(shown);
    EXPECT_FALSE(hinted.minimize);
    EXPECT_FALSE(hinted.maximize);
    EXPECT_FALSE(allowsMaximize(shown));
    read = true;
    objc::send<void, "stopModal">(gui_testing::app());
    appkit::wakeEventLoop();
  });
  dialog.ShowModal();
  EXPECT_TRUE(read);
}

}  // namespace

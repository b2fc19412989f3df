#include "platform/framework/mends/WindowManagerClose.h"

#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The window manager (openbox) closes the focused window on Alt+F4. On a window that does not take
// the request it ends the X connection, and with it this test process.
namespace {

using gui_testing::after;
using gui_testing::pumpUntil;

using gui_testing::serverActive;

void closeThroughWindowManager() { gui_testing::serverKeys({"Alt_L", "F4"}); }

// Runs `body` once `window()` is the key window, looking every 0.05 s, also inside a modal loop.
void whenKey(std::function<id()> window, std::function<void()> body, int attempts = 200) {
  after(0.05, [window, body, attempts] {
    if (serverActive(window())) return body();
    if (attempts > 1) return whenKey(window, body, attempts - 1);
    ADD_FAILURE() << "the window never became key";
    objc::send<void, "stopModal">(gui_testing::app());
    appkit::wakeEventLoop();
  });
}

std::shared_ptr<Window> shownWindow(bool closeBox, int left) {
  auto window = std::make_shared<Window>();
  window->CloseButton(closeBox);
  window->Left(left);
  window->Top(200);
  window->Width(200);
  window->Height(150);
  window->Show();
  objc::send<void, "activateIgnoringOtherApps:">(gui_testing::app(), appkit::yes);
  EXPECT_TRUE(pumpUntil([&] { return serverActive(window->Handle()); }));
  return window;
}

TEST(WindowManagerClose, AWindowWithACloseBoxClosesAsItsCloseBoxDoes) {
  auto window = shownWindow(true, 100);
  const gui_testing::ClosesAtEnd closingWindow{window};
  int asked = 0;
  bool closed = false;
  window->CancelClose = [&] { return ++asked == 1; };  // the first close is refused, as the box's is
  window->OnClose = [&] { closed = true; };
  closeThroughWindowManager();
  ASSERT_TRUE(pumpUntil([&] { return asked == 1; }));
  EXPECT_TRUE(window->IsOpen());
  closeThroughWindowManager();
  ASSERT_TRUE(pumpUntil([&] { return closed; }));
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(window->Visible());
}

// The caption of the button the box answers with when the window manager closes it. One box per
// test: the window manager keeps the focus on a box once it has closed.
std::string answerToClose(bool cancel, bool alternate) {
  auto owner = shownWindow(true, 100);
  const gui_testing::ClosesAtEnd closingOwner{owner};
  MessageDialog dialog;
  dialog.Message = "Close me";
  dialog.CancelButton.Visible = cancel;
  dialog.AlternateActionButton = {"Don't Save", alternate, false, false};
  whenKey([] { return objc::send<id, "modalWindow">(gui_testing::app()); }, closeThroughWindowManager);
  MessageDialogButton* answer = dialog.ShowModal();
  return answer != nullptr ? answer->Caption : "";
}

TEST(WindowManagerClose, AMessageBoxAnswersAsItsCancelButton) { EXPECT_EQ(answerToClose(true, true), "Cancel"); }

TEST(WindowManagerClose, AMessageBoxAnswersAsItsOnlyButton) { EXPECT_EQ(answerToClose(false, false), "OK"); }

TEST(WindowManagerClose, AWindowWithoutACloseBoxIgnoresIt) {
  auto other = shownWindow(true, 500);
  const gui_testing::ClosesAtEnd closingOther{other};
  auto window = shownWindow(false, 100);
  const gui_testing::ClosesAtEnd closingWindow{window};
  int closes = 0;
  window->OnClose = [&] { ++closes; };
  closeThroughWindowManager();
  // The window manager takes the keys in order: the request on the window without a close box is
  // sent before the other window is activated, and the next Alt+F4 closes that one.
  other->Show();
  ASSERT_TRUE(pumpUntil([&] { return serverActive(other->Handle()); }));
  closeThroughWindowManager();
  ASSERT_TRUE(pumpUntil([&] { return !other->IsOpen(); }));
  EXPECT_TRUE(window->IsOpen());
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(closes, 0);
}

}  // namespace

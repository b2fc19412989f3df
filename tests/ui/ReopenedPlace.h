// A window with a kept frame, moved, closed and opened again: where its content comes back.
#pragma once

#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerPlace.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ui_testing {

// Opens a window with `open`, moves its content's top left to (left, top), then closes it and opens
// it again three times, and once more as the next run does (the user's defaults read again from
// disk): each time the content is where it was at the closing, its size too where `withSize`. Places
// are read on the X server once the window manager has framed the window.
inline void expectReopenedInPlace(const std::function<std::shared_ptr<Window>()>& open, int left, int top,
                                  bool withSize) {
  auto w = open();
  ASSERT_TRUE(gui_testing::placeOnServer(w->Handle()));
  w->Left(left);
  w->Top(top);
  const auto closed = gui_testing::placeOnServer(w->Handle());
  ASSERT_TRUE(closed);
  for (int reopening = 0; reopening < 4; ++reopening) {
    SCOPED_TRACE(reopening);
    w->Close();
    gui_testing::pump();
    if (reopening == 3) objc::send<void, "resetStandardUserDefaults">(objc::cls<"NSUserDefaults">());
    w = open();
    const auto opened = gui_testing::placeOnServer(w->Handle());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->left, closed->left);
    EXPECT_EQ(opened->top, closed->top);
    if (withSize) {
      EXPECT_EQ(*opened, *closed);
    }
  }
  w->Close();
}

}  // namespace ui_testing

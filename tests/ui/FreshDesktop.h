// What a window test leaves behind in its process, undone at the test's end, so that the tests of
// one process pass in any order: the test's timers that have not fired, the windows it left open,
// the settings it stored and the files it made in the application's folders.
#pragma once

#include <gtest/gtest.h>

namespace ui_testing {

// A member of a window test's fixture: its end comes after the test's own clean-up.
class FreshDesktop {
 public:
  FreshDesktop() = default;
  ~FreshDesktop();
  FreshDesktop(const FreshDesktop&) = delete;
  FreshDesktop& operator=(const FreshDesktop&) = delete;
};

// The base of the window tests' fixtures.
class DesktopTest : public testing::Test {
 private:
  FreshDesktop fresh_;
};

}  // namespace ui_testing

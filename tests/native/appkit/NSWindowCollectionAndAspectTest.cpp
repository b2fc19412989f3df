// The collection behaviour and the aspect ratios a window is given are kept, answered and handed to
// the window manager, which then shows the window on every desktop, out of the pager or the task
// bar, and keeps its ratio as it resizes it.
#include "native/appkit/NSWindow.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerPlace.h"
#include "tests/platform/framework/ServerProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cocoa::NSRect;
using Cocoa::NSSize;
using Cocoa::NSWindow;

constexpr std::uint32_t kTitledResizable = 1 | 8;
constexpr unsigned long kAllDesktops = 0xFFFFFFFF;
constexpr long kPAspect = 1L << 7;

class NSWindowCollectionAndAspectTest : public testing::Test {
 protected:
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  void TearDown() override {
    for (const auto& window : windows_) window->Close();
  }

  std::shared_ptr<NSWindow> makeWindow(bool defer) {
    auto window = std::make_shared<NSWindow>(NSRect{{80, 90}, {300, 200}}, kTitledResizable,
                                             NSWindow::NSBackingStoreType::Buffered, defer);
    window->IsReleasedWhenClosed(false);
    windows_.push_back(window);
    return window;
  }
  // On the screen, framed by the window manager.
  static void show(const std::shared_ptr<NSWindow>& window) {
    objc::send<void, "orderFront:">(window->Id(), static_cast<::id>(nullptr));
    ASSERT_TRUE(gui_testing::placeOnServer(window->Id()).has_value());
  }

  static std::vector<std::string> states(const std::shared_ptr<NSWindow>& window) {
    return gui_testing::serverAtoms(gui_testing::serverWindow(window->Id()), "_NET_WM_STATE");
  }
  static bool hasState(const std::shared_ptr<NSWindow>& window, const std::string& state) {
    const auto all = states(window);
    return std::find(all.begin(), all.end(), "_NET_WM_STATE_" + state) != all.end();
  }
  // The window manager's desktop of the window, 32 bits; none before it has given one.
  static std::vector<unsigned long> desktop(const std::shared_ptr<NSWindow>& window) {
    auto desktops = gui_testing::serverProperty(gui_testing::serverWindow(window->Id()), "_NET_WM_DESKTOP");
    for (auto& desktop : desktops) desktop &= kAllDesktops;
    return desktops;
  }

  // Handles events until `done` holds, woken as the window's properties change.
  static bool waitFor(const std::shared_ptr<NSWindow>& window, const std::function<bool()>& done) {
    return gui_testing::waitForProperties(gui_testing::serverWindow(window->Id()), done);
  }

  // Whether the window's hints ask the window manager for an aspect ratio.
  static bool aspectHinted(const std::shared_ptr<NSWindow>& window) {
    const auto hints = gui_testing::serverProperty(gui_testing::serverWindow(window->Id()), "WM_NORMAL_HINTS");
    return !hints.empty() && (hints[0] & kPAspect) != 0;
  }

  objc::AutoreleasePool pool;

 private:
  std::vector<std::shared_ptr<NSWindow>> windows_;
};

struct BehaviourCase {
  const char* name;
  std::int64_t word;
  std::vector<std::string> states;  // the window manager's, without the window's others
  bool allDesktops;
};

// openbox shows a window on every desktop by its desktop alone, without the sticky state.
const BehaviourCase kBehaviours[] = {
    {"can join all spaces", 0x1, {}, true},
    {"transient", 0x8, {"SKIP_PAGER"}, false},
    {"ignores cycle", 0x40, {"SKIP_TASKBAR"}, false},
    {"all three", 0x1 | 0x8 | 0x40, {"SKIP_PAGER", "SKIP_TASKBAR"}, true},
    // Bits X has nothing for are kept and answered, and ask the window manager for nothing.
    {"full-screen primary and managed", 0x80 | 0x4, {}, false},
};

enum class Given { whileShown, beforeItsXWindow, beforeShown };

struct GivenCase {
  Given when;
  const char* name;
};

// The window manager takes a word it is told while it manages the window, and one it reads as it
// takes the window; GNUstep asks for a deferred window to be mapped as it makes its X window.
const GivenCase kWhens[] = {
    {Given::whileShown, "set while it is shown"},
    {Given::beforeItsXWindow, "set before its X window exists"},
    {Given::beforeShown, "set on its X window before it is shown"},
};

// Each word, given at each time; then taken back.
TEST_F(NSWindowCollectionAndAspectTest, CollectionBehaviourReachesTheWindowManagerAndIsAnswered) {
  const std::vector<std::string> ours = {"SKIP_PAGER", "SKIP_TASKBAR"};
  for (const auto& c : kBehaviours) {
    for (const auto& given : kWhens) {
      SCOPED_TRACE(std::string(c.name) + ", " + given.name);
      auto window = makeWindow(given.when == Given::beforeItsXWindow);
      if (given.when == Given::whileShown) {
        show(window);
        window->CollectionBehavior(c.word);
      } else {
        window->CollectionBehavior(c.word);
        show(window);
      }
      EXPECT_EQ(window->CollectionBehavior(), c.word);
      EXPECT_EQ(window->CanJoinAllSpaces(), (c.word & 0x1) != 0);
      for (const auto& state : c.states) EXPECT_TRUE(waitFor(window, [&] { return hasState(window, state); })) << state;
      if (c.allDesktops) {
        EXPECT_TRUE(waitFor(window, [&] { return desktop(window) == std::vector<unsigned long>{kAllDesktops}; }));
      }
      for (const auto& state : ours) {
        if (std::find(c.states.begin(), c.states.end(), state) == c.states.end()) {
          EXPECT_FALSE(hasState(window, state)) << state;
        }
      }

      window->CollectionBehavior(0);
      EXPECT_EQ(window->CollectionBehavior(), 0);
      EXPECT_TRUE(waitFor(window, [&] {
        return std::none_of(ours.begin(), ours.end(), [&](const std::string& state) { return hasState(window, state); });
      })) << "states left: " << testing::PrintToString(states(window));
      if (c.allDesktops) {
        EXPECT_TRUE(waitFor(window, [&] {
          const auto now = desktop(window);
          return now.size() == 1 && now[0] != kAllDesktops;
        }));
      }
    }
  }
}

// The window manager forgets a window's states as it leaves the screen: shown again, it has them.
TEST_F(NSWindowCollectionAndAspectTest, CollectionBehaviourHoldsWhenTheWindowIsShownAgain) {
  auto window = makeWindow(false);
  show(window);
  window->CollectionBehavior(0x1 | 0x40);
  ASSERT_TRUE(waitFor(window, [&] { return hasState(window, "SKIP_TASKBAR"); }));
  objc::send<void, "orderOut:">(window->Id(), static_cast<::id>(nullptr));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return !gui_testing::showsOnTop(window->Id()); }));
  show(window);
  EXPECT_TRUE(waitFor(window, [&] { return hasState(window, "SKIP_TASKBAR"); }));
  EXPECT_TRUE(waitFor(window, [&] { return desktop(window) == std::vector<unsigned long>{kAllDesktops}; }));
}

struct Shape {
  int width, height;
};

// The window's content (or its whole X window) once a resize the window manager was asked for has
// reached GNUstep.
Shape resizedBy(const std::shared_ptr<NSWindow>& window, int width, int height, bool content) {
  const auto before = gui_testing::placeOnServer(window->Id());
  gui_testing::serverAskSize(gui_testing::serverWindow(window->Id()), width, height);
  std::optional<gui_testing::Place> after;
  EXPECT_TRUE(gui_testing::pumpUntil([&] {
    after = gui_testing::placeOnServer(window->Id());
    return after && before && (after->width != before->width || after->height != before->height);
  }));
  if (!after) return {0, 0};
  if (!content) return {after->width, after->height};
  const auto inside = objc::send<appkit::Rect, "frame">(objc::send<::id, "contentView">(window->Id())).size;
  return {static_cast<int>(std::lround(inside.width)), static_cast<int>(std::lround(inside.height))};
}

struct RatioCase {
  const char* name;
  bool content;
  NSSize ratio;
};

const RatioCase kRatios[] = {
    {"content 2:1", true, {2, 1}},
    {"content 3:4", true, {3, 4}},
    {"frame 16:9", false, {16, 9}},
};

// A resize by the window manager keeps the ratio to a pixel, whichever size it was asked for.
TEST_F(NSWindowCollectionAndAspectTest, AspectRatioIsKeptAsTheWindowManagerResizes) {
  for (const auto& c : kRatios) {
    SCOPED_TRACE(c.name);
    auto window = makeWindow(false);
    show(window);
    if (c.content) window->ContentAspectRatio(c.ratio);
    else window->AspectRatio(c.ratio);
    const NSSize answered = c.content ? window->ContentAspectRatio() : window->AspectRatio();
    EXPECT_EQ(answered.width, c.ratio.width);
    EXPECT_EQ(answered.height, c.ratio.height);
    EXPECT_TRUE(aspectHinted(window));
    // GNUstep writes the hints again as the frame or the least size is set.
    objc::send<void, "setFrame:display:">(window->Id(), appkit::Rect{{100, 100}, {333, 222}}, YES);
    objc::send<void, "setMinSize:">(window->Id(), appkit::Size{50, 50});
    gui_testing::handledRequests();
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return aspectHinted(window); }));
    for (const Shape asked : {Shape{500, 180}, Shape{260, 420}}) {
      const Shape got = resizedBy(window, asked.width, asked.height, c.content);
      ASSERT_GT(got.height, 0);
      EXPECT_NEAR(got.width, got.height * c.ratio.width / c.ratio.height, 1.0)
          << "asked " << asked.width << "x" << asked.height << ", got " << got.width << "x" << got.height;
    }
  }
}

// A ratio with a side not above zero, or not finite, is answered as set and asks for no ratio.
TEST_F(NSWindowCollectionAndAspectTest, AspectRatioWithoutAreaAsksForNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto window = makeWindow(false);
  show(window);
  for (const NSSize none : {NSSize{0, 0}, NSSize{-4, 3}, NSSize{nan, 1}}) {
    SCOPED_TRACE(testing::PrintToString(none.width) + " by " + testing::PrintToString(none.height));
    window->ContentAspectRatio(NSSize{4, 3});
    ASSERT_TRUE(aspectHinted(window));
    window->ContentAspectRatio(none);
    const NSSize answered = window->ContentAspectRatio();
    EXPECT_TRUE(answered.width == none.width || (std::isnan(answered.width) && std::isnan(none.width)));
    EXPECT_EQ(answered.height, none.height);
    EXPECT_FALSE(aspectHinted(window));
  }
  // The frame's ratio holds while the content's asks for none.
  window->AspectRatio(NSSize{2, 1});
  EXPECT_TRUE(aspectHinted(window));
}

}  // namespace

#include "native/appkit/NSApplication.h"
#include "native/appkit/NSScreen.h"
#include "native/graphics/NSColorspace.h"
#include "native/foundation/NSDictionary.h"
#include "platform/objc/ClassBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Cocoa::NSRect;
using Cocoa::NSScreen;

bool sameRect(NSRect a, NSRect b) {
  return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
         a.size.height == b.size.height;
}

constexpr NSRect kFullFrame{{0, 0}, {800, 600}};
constexpr NSRect kVisibleFrame{{0, 40}, {800, 540}};
const int kDepths[] = {-5, 7, 0};

NSRect fullFrame(::id, SEL) { return kFullFrame; }
NSRect visibleFrame(::id, SEL) { return kVisibleFrame; }
const int* depths(::id, SEL) { return kDepths; }

// A screen whose panels keep the bottom 40 points and that lists a negative depth.
std::shared_ptr<NSScreen> panelledScreen() {
  static Class made = objc::ClassBuilder("GRTestPanelledScreen", "NSScreen")
                          .method("frame", objc::implementation(fullFrame), "{_NSRect={_NSPoint=dd}{_NSSize=dd}}16@0:8")
                          .method("visibleFrame", objc::implementation(visibleFrame),
                                  "{_NSRect={_NSPoint=dd}{_NSSize=dd}}16@0:8")
                          .method("supportedWindowDepths", objc::implementation(depths), "^i16@0:8")
                          .registerClass();
  return std::make_shared<NSScreen>(objc::send<::id, "alloc">(made), true);
}

// Screens come from the display the application object connects to.
class NSScreenTest : public testing::Test {
 protected:
  NSScreenTest() { Cocoa::NSApplication::App(); }
};

TEST_F(NSScreenTest, ListsTheScreensOfTheDisplay) {
  auto main = NSScreen::MainScreen();
  ASSERT_NE(main, nullptr);
  auto first = NSScreen::Screens(), second = NSScreen::Screens();
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(first.size(), second.size());
  EXPECT_NE(first[0], second[0]);
  EXPECT_EQ(first[0]->Operator_Compare(second[0].get()), 0);
  bool mainListed = false;
  for (const auto& screen : first) mainListed = mainListed || screen->Operator_Compare(main.get()) == 0;
  EXPECT_TRUE(mainListed);
  ASSERT_NE(NSScreen::DeepestScreen(), nullptr);
}

TEST_F(NSScreenTest, DescribesTheMainScreen) {
  auto main = NSScreen::MainScreen();
  NSRect frame = main->Frame();
  EXPECT_GT(frame.size.width, 0);
  EXPECT_GT(frame.size.height, 0);
  NSRect visible = main->VisibleFrame();
  EXPECT_GE(visible.origin.y, frame.origin.y);
  EXPECT_LE(visible.size.height, frame.size.height);
  EXPECT_EQ(main->BackingScaleFactor(), 1.0);
  auto depths = main->SupportedWindowDepths();
  ASSERT_FALSE(depths.empty());
  EXPECT_NE(std::find(depths.begin(), depths.end(), main->Depth()), depths.end());
  auto description = main->DeviceDescription();
  ASSERT_NE(description, nullptr);
  EXPECT_NE(description->AllKeys(), nullptr);
  // The screen draws in device RGB; backing pixels are points.
  ASSERT_NE(main->ColorSpace(), nullptr);
  EXPECT_EQ(main->ColorSpace()->ColorSpaceModel(), Cocoa::NSColorspace::NSColorSpaceModel::RGB);
  NSRect rect{{1.5, 2.5}, {10, 20}};
  EXPECT_TRUE(sameRect(main->ConvertRectToBacking(rect), rect));
  EXPECT_TRUE(sameRect(main->ConvertRectFromBacking(rect), rect));
  EXPECT_TRUE(sameRect(main->BackingAlignedRect(rect, 0), rect));
}

TEST_F(NSScreenTest, VisibleFrameLeavesOutThePanels) {
  auto screen = panelledScreen();
  EXPECT_TRUE(sameRect(screen->Frame(), kFullFrame));
  EXPECT_TRUE(sameRect(screen->VisibleFrame(), kVisibleFrame));
  EXPECT_EQ(screen->SupportedWindowDepths(), (std::vector<std::int64_t>{-5, 7}));
}

TEST_F(NSScreenTest, WrapperOfNilAnswersNothing) {
  NSScreen nothing(nullptr, false);
  EXPECT_TRUE(sameRect(nothing.Frame(), NSRect{}));
  EXPECT_TRUE(sameRect(nothing.VisibleFrame(), NSRect{}));
  EXPECT_TRUE(nothing.SupportedWindowDepths().empty());
  EXPECT_EQ(nothing.Depth(), 0);
  EXPECT_EQ(nothing.BackingScaleFactor(), 0.0);
  EXPECT_EQ(nothing.DeviceDescription(), nullptr);
}

}  // namespace

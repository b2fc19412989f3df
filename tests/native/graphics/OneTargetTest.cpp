// The framework's graphics, Core Graphics ports and native contexts over one picture, drawing in
// turn: each lands right side up, in the order drawn, and the framework's own drawing is unchanged
// before, during and after them.
#include "native/graphics/CGContextGraphicsPort.h"
#include "native/graphics/NSBezierPath.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSGraphicsContext.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGContextGraphicsPort;
using Cocoa::NSGraphicsContext;

const Color kRed{255, 0, 0, 0}, kGreen{0, 255, 0, 0}, kBlue{0, 0, 255, 0}, kYellow{255, 255, 0, 0},
    kMagenta{255, 0, 255, 0}, kCyan{0, 255, 255, 0}, kBlack{0, 0, 0, 0}, kWhite{255, 255, 255, 0};

constexpr int kWidth = 16, kHeight = 8;

class OneTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    previous_ = NSGraphicsContext::CurrentContext();
  }
  void TearDown() override { NSGraphicsContext::CurrentContext(previous_); }

  // The framework fills a 2 × 2 square whose top-left corner is (x, 0): the top rows.
  void frameworkFills(int x, Color colour) {
    picture_.Graphics().ForeColor = colour;
    picture_.Graphics().FillRect(x, 0, 2, 2);
  }
  // A port fills (x, y) by Core Graphics' count, from the bottom left.
  static void portFills(CGContextGraphicsPort& port, double x, double y, double width, double height, Color colour) {
    port.SetFillColor(colour, 1);
    port.FillRect(CGRectMake(x, y, width, height));
  }
  static void nativeFills(const std::shared_ptr<NSGraphicsContext>& context, double x, double y, Color colour) {
    NSGraphicsContext::SaveCurrentState();
    NSGraphicsContext::CurrentContext(context);
    Cocoa::NSColor(colour, 1.0).SetFillColor();
    Cocoa::NSBezierPath::FillRect({{x, y}, {2, 2}});
    NSGraphicsContext::RestoreCurrentState();
  }
  // The colour of the 2 × 2 square at column x in the top rows (top) or the bottom rows.
  std::vector<std::string> squareAt(int x, bool top) const {
    std::vector<std::string> found;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) {
        const Color c = picture_.Pixel(x + dx, top ? dy : kHeight - 2 + dy);
        found.push_back(std::to_string(c.Red) + "," + std::to_string(c.Green) + "," + std::to_string(c.Blue) + "," +
                        std::to_string(c.Alpha));
      }
    return found;
  }
  static std::vector<std::string> all(Color c) {
    return std::vector<std::string>(4, std::to_string(c.Red) + "," + std::to_string(c.Green) + "," +
                                           std::to_string(c.Blue) + "," + std::to_string(c.Alpha));
  }

  objc::AutoreleasePool pool_;
  Picture picture_{kWidth, kHeight};

 private:
  std::shared_ptr<NSGraphicsContext> previous_;
};

TEST_F(OneTargetTest, PortsAndNativeContextsDrawInTurnRightSideUp) {
  const Color empty = picture_.Pixel(0, kHeight / 2);
  frameworkFills(0, kRed);
  {
    auto first = std::make_shared<CGContextGraphicsPort>(&picture_.Graphics());
    portFills(*first, 0, 0, 2, 2, kGreen);
    frameworkFills(2, kBlue);  // while a port lives
    {
      CGContextGraphicsPort second(&picture_.Graphics());
      portFills(second, 2, 0, 2, 2, kYellow);
      auto native = std::make_shared<NSGraphicsContext>(&picture_.Graphics());
      auto otherNative = NSGraphicsContext::CreateWithGraphicsPort(&picture_.Graphics(), false);
      ASSERT_NE(otherNative, nullptr);
      nativeFills(native, 4, 0, kMagenta);
      nativeFills(otherNative, 6, 0, kCyan);
      frameworkFills(4, kGreen);  // while two ports and two native contexts live
      portFills(*first, 8, 0, 2, 2, kBlue);
      nativeFills(native, 10, 0, kYellow);
      // In the order drawn: the second port, then the first, then a native context over the same square.
      portFills(second, 12, 0, 2, 2, kBlack);
      portFills(*first, 12, 0, 2, 2, kWhite);
      nativeFills(otherNative, 14, 0, kBlack);
      portFills(second, 14, 0, 2, 2, kRed);
    }
    frameworkFills(6, kMagenta);  // after the second port, while the first lives
  }
  frameworkFills(8, kCyan);  // after every port

  struct Square {
    int x;
    bool top;
    Color colour;
  };
  for (const Square& square : {Square{0, true, kRed}, Square{2, true, kBlue}, Square{4, true, kGreen},
                               Square{6, true, kMagenta}, Square{8, true, kCyan}, Square{0, false, kGreen},
                               Square{2, false, kYellow}, Square{4, false, kMagenta}, Square{6, false, kCyan},
                               Square{8, false, kBlue}, Square{10, false, kYellow}, Square{12, false, kWhite},
                               Square{14, false, kRed}})
    EXPECT_EQ(squareAt(square.x, square.top), all(square.colour)) << square.x << (square.top ? " top" : " bottom");
  // Nothing landed in between.
  for (int x = 0; x < kWidth; ++x) EXPECT_EQ(picture_.Pixel(x, kHeight / 2), empty) << x;
  EXPECT_EQ(squareAt(10, true), std::vector<std::string>(4, all(empty)[0]));
}

// The ports over one graphics hold its one context: each takes a retain and gives it back.
TEST_F(OneTargetTest, PortsOverOneGraphicsShareItsContext) {
  CGContextGraphicsPort first(&picture_.Graphics());
  const auto alone = first.RefCount();
  {
    CGContextGraphicsPort second(&picture_.Graphics());
    EXPECT_EQ(second.Handle(), first.Handle());
    EXPECT_EQ(first.RefCount(), alone + 1);
  }
  EXPECT_EQ(first.RefCount(), alone);
}

}  // namespace

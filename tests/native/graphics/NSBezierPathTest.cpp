/*
 * Checks the Bézier path wrapper in two ways: by asking the native path for its bounds, hits and
 * elements, and by drawing into an offscreen image and reading pixels back. The fixture obtains
 * the shared application before each of its tests, because drawing and the default line settings
 * need a graphics context. A separate test runs in a process of its own to see what happens
 * without one. The default settings belong to the class and outlive a test, so tests that change
 * them under the fixture put the old values back.
 */
#include "native/graphics/NSAffineTransform.h"
#include "native/graphics/NSBezierPath.h"
#include "native/graphics/NSColor.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/graphics/Drawing.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSBezierPath;
using Cocoa::NSPoint;
using Cocoa::NSRect;
using graphics_test::at;
using graphics_test::drawn;

class NSBezierPathTest : public testing::Test {
 protected:
  // Later calls return the same application, so running this before each test is harmless. The
  // pool member already exists at this point and catches what the call autoreleases.
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  objc::AutoreleasePool pool;
};

NSRect boundsOf(const NSBezierPath& path) { return objc::send<NSRect, "bounds">(path.Id()); }
bool contains(const NSBezierPath& path, NSPoint point) {
  return objc::send<BOOL, "containsPoint:">(path.Id(), point) != 0;
}
void setRed() { Cocoa::NSColor(Color{255, 0, 0, 0}, 1.0).SetFillColor(); }

TEST_F(NSBezierPathTest, ShapedPathsHaveTheirBoundsAndInsides) {
  const NSRect rect{{10, 20}, {200, 100}};
  for (const auto& path : {NSBezierPath::CreateRect(rect), NSBezierPath::CreateOval(rect),
                           NSBezierPath::CreateRoundedRect(rect, 40, 20)}) {
    ASSERT_NE(path, nullptr);
    ASSERT_NE(path->Id(), nullptr);
    const NSRect bounds = boundsOf(*path);
    EXPECT_NEAR(bounds.origin.x, 10, 1e-6);
    EXPECT_NEAR(bounds.origin.y, 20, 1e-6);
    EXPECT_NEAR(bounds.size.width, 200, 1e-6);
    EXPECT_NEAR(bounds.size.height, 100, 1e-6);
    // The centre of the rectangle, 10 + 200 / 2 and 20 + 100 / 2, lies inside all three shapes; x
    // = 5 is left of them all.
    EXPECT_TRUE(contains(*path, {110, 70}));
    EXPECT_FALSE(contains(*path, {5, 70}));
  }
  // One unit in from the corner is inside the rectangle, but the oval curves away from it. This
  // tells the two shapes apart, which their equal bounds cannot.
  EXPECT_TRUE(contains(*NSBezierPath::CreateRect(rect), {11, 21}));
  EXPECT_FALSE(contains(*NSBezierPath::CreateOval(rect), {11, 21}));
}

TEST_F(NSBezierPathTest, TheRoundedCornersTakeTheXRadiusFirst) {
  // Near the bottom-left corner, inside an ellipse of 40 × 20 but outside one of 20 × 40.
  const NSRect rect{{0, 0}, {200, 100}};
  // With a y radius of 20 the corner ends at y = 20, so at y = 22 the edge is straight and x = 1
  // is inside. With radii 20 and 40 the ellipse is centred on (20, 40), and (19/20)² + (18/40)² is
  // about 1.1, which is outside.
  EXPECT_TRUE(contains(*NSBezierPath::CreateRoundedRect(rect, 40, 20), {1, 22}));
  EXPECT_FALSE(contains(*NSBezierPath::CreateRoundedRect(rect, 20, 40), {1, 22}));
}

TEST_F(NSBezierPathTest, AFlattenedOvalIsMadeOfLinesWithinItsBounds) {
  auto oval = NSBezierPath::CreateOval({{0, 0}, {100, 50}});
  ::id flat = objc::send<::id, "bezierPathByFlatteningPath">(oval->Id());
  const auto count = objc::send<std::int64_t, "elementCount">(flat);
  ASSERT_NE(flat, nullptr);
  // An oval of four curves needs about six elements with its move and close, so a count above
  // eight shows that the curves were split.
  ASSERT_GT(count, 8);
  for (std::int64_t i = 0; i < count; ++i) {
    // Room for the most an element hands back: a curve's two control points and its end point.
    NSPoint points[3];
    const auto kind = objc::send<objc::NativeEnum, "elementAtIndex:associatedPoints:">(flat, i, points);
    EXPECT_NE(kind, 2U) << "a curve at " << i;
    // Kinds 0 and 1 are a move and a line, which fill in the first point. A close gives no point,
    // so reading the array for it would use unset values.
    if (kind <= 1) {
      EXPECT_GE(points[0].x, -1e-6);
      EXPECT_LE(points[0].x, 100 + 1e-6);
    }
  }
}

TEST_F(NSBezierPathTest, MovingThePointStartsANewSubpath) {
  NSBezierPath path;
  path.MoveToPoint({3, 4});
  EXPECT_EQ((objc::send<std::int64_t, "elementCount">(path.Id())), 1);
  const NSPoint current = objc::send<NSPoint, "currentPoint">(path.Id());
  EXPECT_EQ(current.x, 3.0);
  EXPECT_EQ(current.y, 4.0);
}

TEST_F(NSBezierPathTest, ClassDrawingAndClippingReachThePixels) {
  auto picture = drawn(40, 20, [] {
    setRed();
    NSBezierPath::FillRect({{0, 0}, {10, 20}});
    // Saving the state lets the rectangular clip be undone below; otherwise it would still limit
    // the oval clip and leave nothing to paint there.
    objc::send<void, "saveGraphicsState">(objc::cls<"NSGraphicsContext">());
    NSBezierPath::ClipRect({{20, 0}, {5, 10}});
    // Asks for more than the clip allows: of this 20 x 20 area just x 20 to 25 and y 0 to 10 may
    // be painted, so (22, 5) turns red and (22, 15) does not.
    NSBezierPath::FillRect({{20, 0}, {20, 20}});
    objc::send<void, "restoreGraphicsState">(objc::cls<"NSGraphicsContext">());
    auto oval = NSBezierPath::CreateOval({{30, 10}, {10, 10}});
    oval->AddClip();
    // Covers the whole image, so the oval clip alone decides what is painted: its centre (35, 15)
    // is, while (15, 5) stays empty.
    NSBezierPath::FillRect({{0, 0}, {40, 20}});
  });
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(at(*picture, 5, 10).Red, 255);
  // Alpha counts transparency in this picture type: 0 is fully painted and 255 is untouched.
  EXPECT_EQ(at(*picture, 5, 10).Alpha, 0);
  EXPECT_EQ(at(*picture, 22, 5).Red, 255);
  EXPECT_EQ(at(*picture, 22, 15).Alpha, 255) << "outside the clip";
  EXPECT_EQ(at(*picture, 35, 15).Red, 255) << "inside the oval";
  EXPECT_EQ(at(*picture, 15, 5).Alpha, 255) << "outside every fill";
}

TEST_F(NSBezierPathTest, StrokesDrawWithTheDefaultLineWidth) {
  const double width = NSBezierPath::DefaultLineWidth();
  NSBezierPath::DefaultLineWidth(4);
  auto picture = drawn(20, 20, [] {
    Cocoa::NSColor(Color{0, 0, 255, 0}, 1.0).SetStrokeColor();
    NSBezierPath::StrokeLine({0, 10}, {20, 10});
    NSBezierPath::StrokeRect({{2, 2}, {16, 4}});
  });
  // Restored before the assertion, which would leave the test early on failure and let the width
  // of 4 leak into later tests.
  NSBezierPath::DefaultLineWidth(width);
  ASSERT_NE(picture, nullptr);
  // The stroke is centred on y = 10 and 4 wide, so it covers 8 to 12 and with it rows 10 and 11.
  // The rectangle's lower edge at y = 2 covers 0 to 4 in the same way, while row 15 is out of
  // reach of both.
  EXPECT_EQ(at(*picture, 10, 10).Blue, 255);
  EXPECT_EQ(at(*picture, 10, 11).Blue, 255);
  EXPECT_EQ(at(*picture, 10, 2).Blue, 255);
  EXPECT_EQ(at(*picture, 10, 15).Alpha, 255);
}

TEST_F(NSBezierPathTest, DefaultsAreThePlatformsAndReadBackWhatWasSet) {
  const double flatness = NSBezierPath::DefaultFlatness();
  const double miter = NSBezierPath::DefaultMiterLimit();
  const double width = NSBezierPath::DefaultLineWidth();
  const auto cap = NSBezierPath::DefaultLineCapStyle();
  const auto join = NSBezierPath::DefaultLineJoinStyle();
  NSBezierPath::DefaultFlatness(0.25);
  NSBezierPath::DefaultMiterLimit(7);
  NSBezierPath::DefaultLineWidth(3);
  NSBezierPath::DefaultLineCapStyle(NSBezierPath::LineCapStyle::Square);
  NSBezierPath::DefaultLineJoinStyle(NSBezierPath::LineJoinStyle::Bevel);
  // The checks up to the restore are EXPECT and not ASSERT, so a failure still lets the old
  // defaults be put back.
  EXPECT_EQ(NSBezierPath::DefaultFlatness(), 0.25);
  EXPECT_EQ(NSBezierPath::DefaultMiterLimit(), 7);
  EXPECT_EQ(NSBezierPath::DefaultLineWidth(), 3);
  EXPECT_EQ(NSBezierPath::DefaultLineCapStyle(), NSBezierPath::LineCapStyle::Square);
  EXPECT_EQ(NSBezierPath::DefaultLineJoinStyle(), NSBezierPath::LineJoinStyle::Bevel);
  // Has to come before the restore, while the default is still 3, because the path takes its width
  // when it is created.
  EXPECT_EQ((objc::send<double, "lineWidth">(NSBezierPath().Id())), 3.0) << "a new path takes the default";
  NSBezierPath::DefaultFlatness(flatness);
  NSBezierPath::DefaultMiterLimit(miter);
  NSBezierPath::DefaultLineWidth(width);
  NSBezierPath::DefaultLineCapStyle(cap);
  NSBezierPath::DefaultLineJoinStyle(join);
}

// A process without an application has no current graphics context, which GNUstep's drawing
// shortcuts, default line settings and transforms read: nothing is drawn and the defaults read 0.
TEST(NSBezierPathInAFreshProcess, WithoutACurrentContextNothingIsDrawn) {
  // The application would stay alive in a process shared with the other tests, so the body runs
  // just where this answers true. Plain TEST is used for the same reason: the fixture's SetUp
  // would create the application.
  if (!testing_support::inAFreshProcess()) return;
  objc::AutoreleasePool pool;
  // Everything below depends on this, so the test stops here if a context exists after all.
  ASSERT_EQ((objc::send<::id, "currentContext">(objc::cls<"NSGraphicsContext">())), nullptr);
  const NSRect rect{{0, 0}, {4, 4}};
  NSBezierPath::FillRect(rect);
  NSBezierPath::StrokeRect(rect);
  NSBezierPath::ClipRect(rect);
  NSBezierPath::StrokeLine({0, 0}, {4, 4});
  NSBezierPath::CreateRect(rect)->AddClip();
  Cocoa::NSAffineTransform transform;
  transform.Concat();
  transform.Set();
  // The setters are accepted but have no effect without a context: the width set to 3 here reads
  // back as 0 below, and the square cap as Butt.
  NSBezierPath::DefaultLineWidth(3);
  NSBezierPath::DefaultLineCapStyle(NSBezierPath::LineCapStyle::Square);
  EXPECT_EQ(NSBezierPath::DefaultLineWidth(), 0);
  EXPECT_EQ(NSBezierPath::DefaultFlatness(), 0);
  EXPECT_EQ(NSBezierPath::DefaultMiterLimit(), 0);
  EXPECT_EQ(NSBezierPath::DefaultLineCapStyle(), NSBezierPath::LineCapStyle::Butt);
  EXPECT_EQ(NSBezierPath::DefaultLineJoinStyle(), NSBezierPath::LineJoinStyle::Miter);
}

TEST_F(NSBezierPathTest, AWrapperOfNilDoesNothing) {
  NSBezierPath none(nullptr, false);
  none.MoveToPoint({1, 1});
  none.AddClip();
  // The calls above must not create a native path on demand; the wrapper still holds nil
  // afterwards.
  EXPECT_EQ(none.Id(), nullptr);
}

}  // namespace

/*
 * Checks the transform wrapper and its plain matrix of six doubles. Tests build a transform, then
 * either send points, sizes and paths through it or compare the 48-byte image of its matrix, which
 * covers all the fields in one comparison. The order in which steps combine is checked by tracing
 * single points. Absent arguments and a wrapper of nil must be harmless: they change nothing, give
 * zeros or give null, depending on the call.
 */
#include "native/graphics/NSAffineTransform.h"
#include "native/graphics/NSBezierPath.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Cocoa::NSAffineTransform;
using Cocoa::NSPoint;
using Matrix = NSAffineTransform::TransformMatrix;

class NSAffineTransformTest : public testing::Test {
 protected:
  // Lives as long as the fixture, so objects autoreleased during a test stay valid until its body
  // has ended.
  objc::AutoreleasePool pool;
};

void expectPoint(NSPoint actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}

// Takes integers so that zero bytes and values above 0x7F can be written plainly; a string literal
// passed as a C string would end at its first zero.
std::string bytes(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text.push_back(static_cast<char>(v));
  return text;
}

const std::string kZero8(8, '\0');

TEST_F(NSAffineTransformTest, ANewTransformIsTheIdentity) {
  NSAffineTransform transform;
  const Matrix m = transform.Matrix();
  EXPECT_EQ(m.m11, 1.0);
  EXPECT_EQ(m.m12, 0.0);
  EXPECT_EQ(m.m21, 0.0);
  EXPECT_EQ(m.m22, 1.0);
  EXPECT_EQ(m.tX, 0.0);
  EXPECT_EQ(m.tY, 0.0);
  ASSERT_NE(NSAffineTransform::Create(), nullptr);
  // Both temporaries live until the end of the full expression, so the second object cannot reuse
  // the address of the first.
  EXPECT_NE(NSAffineTransform::Create()->Id(), NSAffineTransform::Create()->Id());
}

TEST_F(NSAffineTransformTest, TheIdentityBytesInBothOrders) {
  const Matrix identity = NSAffineTransform().Matrix();
  // The double 1.0 is 0x3FF0000000000000, so its low-order bytes come first here and F0 3F last.
  // The fields follow as m11, m12, m21, m22, tX, tY, which puts the ones in first and fourth
  // place.
  const std::string one = bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
  EXPECT_EQ(identity.StringValue(true), one + kZero8 + kZero8 + one + kZero8 + kZero8);
  const std::string big = bytes({0x3F, 0xF0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(identity.StringValue(false), big + kZero8 + kZero8 + big + kZero8 + kZero8);
}

TEST_F(NSAffineTransformTest, ByteImagesRoundTrip) {
  // Six different values, so that two exchanged fields could not go unnoticed.
  const Matrix original{1.5, -2.25, 3e10, 4.0, -5.5, 6.125};
  for (bool little : {true, false}) {
    Matrix copy;
    copy.StringValue(little, original.StringValue(little));
    EXPECT_EQ(copy.StringValue(true), original.StringValue(true)) << little;
  }
  Matrix swapped = original;
  swapped.EndianSwap();
  EXPECT_EQ(swapped.StringValue(true), original.StringValue(false));
  swapped.EndianSwap();
  EXPECT_EQ(swapped.StringValue(true), original.StringValue(true));
}

TEST_F(NSAffineTransformTest, AByteImageOfAnotherLengthIsRefusedAndChangesNothing) {
  Matrix m{1, 2, 3, 4, 5, 6};
  // Six doubles take 48 bytes; 47 and 49 lie just on either side, and the empty string is the
  // extreme case.
  for (const std::string& wrong : {std::string(), std::string(47, 'x'), std::string(49, 'x')}) {
    EXPECT_THROW(m.StringValue(true, wrong), InvalidArgumentException) << wrong.size();
    // The first and last fields still hold their old values, so the length has to be checked
    // before anything is written.
    EXPECT_EQ(m.m11, 1.0);
    EXPECT_EQ(m.tY, 6.0);
  }
}

TEST_F(NSAffineTransformTest, AnAssignedMatrixReadsBack) {
  NSAffineTransform transform;
  const Matrix value{2, 0.5, -0.5, 3, 10, -20};
  transform.Matrix(value);
  EXPECT_EQ(transform.Matrix().StringValue(true), value.StringValue(true));
  // x is m11 * x + m21 * y + tX = 2 - 0.5 + 10 = 11.5, and y is m12 * x + m22 * y + tY = 0.5 + 3 -
  // 20 = -16.5.
  expectPoint(transform.Transform(NSPoint{1, 1}), 2 - 0.5 + 10, 0.5 + 3 - 20);
  // A size has no position, so the translation is left out: 2 - 0.5 = 1.5 and 0.5 + 3 = 3.5.
  const Cocoa::NSSize size = transform.Transform(Cocoa::NSSize{1, 1});
  EXPECT_NEAR(size.width, 1.5, 1e-9);
  EXPECT_NEAR(size.height, 3.5, 1e-9);
}

TEST_F(NSAffineTransformTest, BuildingComposingAndInverting) {
  NSAffineTransform t;
  t.Translate(10, 20);
  expectPoint(t.Transform(NSPoint{1, 2}), 11, 22);
  t.Scale(2);
  // A later step acts on the point before the earlier ones: (1, 2) is doubled to (2, 4) and then
  // moved to (12, 24).
  expectPoint(t.Transform(NSPoint{1, 2}), 12, 24);
  t.Scale(1, 3);
  // The new scale comes first again: y goes from 2 to 6, is doubled to 12 and moved to 32, while x
  // stays at 12.
  expectPoint(t.Transform(NSPoint{1, 2}), 12, 32);
  t.Invert();
  expectPoint(t.Transform(NSPoint{12, 32}), 1, 2);

  NSAffineTransform r;
  r.RotateByDegrees(90);
  expectPoint(r.Transform(NSPoint{1, 0}), 0, 1);
  r.RotateByRadians(std::numbers::pi / 2);
  expectPoint(r.Transform(NSPoint{1, 0}), -1, 0);

  // Appending applies the other after this one; prepending before it.
  auto move = std::make_shared<NSAffineTransform>();
  move->Translate(5, 0);
  auto rotate = std::make_shared<NSAffineTransform>();
  rotate->RotateByDegrees(90);
  NSAffineTransform appended;
  appended.Append(rotate);
  appended.Append(move);
  // Rotation first takes (1, 0) to (0, 1), then the move gives (5, 1).
  expectPoint(appended.Transform(NSPoint{1, 0}), 5, 1);
  NSAffineTransform prepended;
  prepended.Prepend(rotate);
  prepended.Prepend(move);
  // The move was prepended last and so acts first: (1, 0) goes to (6, 0), and the rotation takes
  // that to (0, 6).
  expectPoint(prepended.Transform(NSPoint{1, 0}), 0, 6);
}

TEST_F(NSAffineTransformTest, AnAbsentTransformIsNotComposed) {
  NSAffineTransform t;
  t.Translate(3, 4);
  const std::string before = t.Matrix().StringValue(true);
  t.Append(nullptr);
  t.Prepend(nullptr);
  // A wrapper holding nil must count as absent, just like a null pointer.
  t.Append(std::make_shared<NSAffineTransform>(nullptr, false));
  EXPECT_EQ(t.Matrix().StringValue(true), before);
}

TEST_F(NSAffineTransformTest, InitWithTransformCopiesTheMatrixIntoANewWrapper) {
  auto source = std::make_shared<NSAffineTransform>();
  source->Translate(7, 8);
  NSAffineTransform target;
  auto answer = target.InitWithTransform(source);
  ASSERT_NE(answer, nullptr);
  // Zero means equal: the returned wrapper and the target compare as the same object.
  EXPECT_EQ(answer->Operator_Compare(&target), 0);
  EXPECT_EQ(target.Matrix().tX, 7.0);
}

// GNUstep would read the fields of the absent transform; from nil they read as zeros.
TEST_F(NSAffineTransformTest, InitWithAnAbsentTransformMakesTheMatrixZeros) {
  for (const auto& absent : {std::shared_ptr<NSAffineTransform>(), std::make_shared<NSAffineTransform>(nullptr, false)}) {
    NSAffineTransform target;
    // Gives the target a matrix that is neither zeros nor the identity, so the zeros expected
    // below must come from the initialisation.
    target.Translate(7, 8);
    auto answer = target.InitWithTransform(absent);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->Operator_Compare(&target), 0);
    EXPECT_EQ(target.Matrix().StringValue(true), std::string(48, '\0'));
  }
}

TEST_F(NSAffineTransformTest, PathsAreTransformedIntoNewPaths) {
  NSAffineTransform t;
  t.Translate(10, 0);
  auto path = Cocoa::NSBezierPath::CreateRect({{0, 0}, {4, 2}});
  auto moved = t.Transform(path);
  ASSERT_NE(moved, nullptr);
  EXPECT_NE(moved.get(), path.get());
  // The original starts at x = 0, so an origin of 10 with the width still 4 shows a pure
  // translation.
  const auto bounds = objc::send<Cocoa::NSRect, "bounds">(moved->Id());
  EXPECT_EQ(bounds.origin.x, 10.0);
  EXPECT_EQ(bounds.size.width, 4.0);
}

TEST_F(NSAffineTransformTest, AWrapperOfNilAnswersZeros) {
  NSAffineTransform none(nullptr, false);
  // These four calls have no result to compare; they pass by returning without an exception.
  none.Translate(1, 1);
  none.Invert();
  none.Concat();
  none.Set();
  EXPECT_EQ(none.Matrix().StringValue(true), std::string(48, '\0'));
  expectPoint(none.Transform(NSPoint{3, 4}), 0, 0);
  EXPECT_EQ(none.Transform(Cocoa::NSBezierPath::CreateRect({{0, 0}, {1, 1}})), nullptr);
  // Nil has nothing to initialise, so the answer is null here, unlike a real target given an
  // absent source, which becomes zeros.
  EXPECT_EQ(none.InitWithTransform(nullptr), nullptr);
}

}  // namespace

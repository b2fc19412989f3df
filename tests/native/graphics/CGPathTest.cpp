/*
 * Checks the path wrapper's queries, its equality and its answers when it holds no path. The paths
 * are single rectangles, so bounds and hits can be worked out by hand. A wrapper made from a null
 * handle must give fixed answers and leave output arguments alone.
 */
#include "native/graphics/CGPath.h"
#include "platform/cg/CGPath.h"
#include "tests/native/graphics/RectanglePath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace CoreGraphics;
using graphics_test::rectangle;

TEST(CGPath, AnswersQueriesOfTheRectangleItHolds) {
  auto path = rectangle(CGRectMake(1, 2, 3, 4));
  CGRect found{};
  EXPECT_TRUE(path->IsRect(found));
  EXPECT_EQ(found.origin.x, 1);
  EXPECT_EQ(found.size.height, 4);
  EXPECT_FALSE(path->IsEmpty());
  EXPECT_EQ(path->BoundingBox().size.width, 3);
  EXPECT_TRUE(path->ContainsPoint(CGPointMake(2, 3), false));
  EXPECT_FALSE(path->ContainsPoint(CGPointMake(5, 3), false));
  EXPECT_TRUE(path->ContainsPoint(CGPointMake(2, 3), CoreGraphics::CGAffineTransformIdentity(), true));
  // The transform moves the tested point, not the path: (2, 3) becomes (12, 3), beyond the right
  // edge at 1 + 3 = 4.
  EXPECT_FALSE(path->ContainsPoint(CGPointMake(2, 3), CGAffineTransformMake(1, 0, 0, 1, 10, 0), true));
}

TEST(CGPath, EqualityTreatsNilAndEmptyAlike) {
  auto path = rectangle(CGRectMake(0, 0, 1, 1));
  auto copy = std::make_shared<CGPath>(path);
  auto empty = std::make_shared<CGPath>(nullptr, false);
  // The copy has a handle of its own, so the equality below has to compare contents.
  EXPECT_NE(copy->Handle(), path->Handle());
  EXPECT_TRUE(path->Equals(copy));
  EXPECT_FALSE(path->Equals(rectangle(CGRectMake(0, 0, 2, 1))));
  EXPECT_FALSE(path->Equals(nullptr));
  EXPECT_FALSE(path->Equals(empty));
  EXPECT_TRUE(empty->Equals(nullptr));
  EXPECT_TRUE(empty->Equals(std::make_shared<CGPath>(std::shared_ptr<CGPath>())));
  EXPECT_FALSE(empty->Equals(path));
}

TEST(CGPath, AnEmptyPathAnswersWithoutThePlatform) {
  CGPath empty(nullptr, false);
  EXPECT_TRUE(std::isinf(empty.BoundingBox().origin.x));
  EXPECT_EQ(empty.CurrentPoint().x, 0);
  EXPECT_FALSE(empty.ContainsPoint(CGPointMake(0, 0), true));
  CGRect untouched = CGRectMake(9, 9, 9, 9);
  EXPECT_FALSE(empty.IsRect(untouched));
  EXPECT_EQ(untouched.origin.x, 9);
  // False even without a path, so IsEmpty() cannot be used to detect a wrapper of null.
  EXPECT_FALSE(empty.IsEmpty());
}

}  // namespace

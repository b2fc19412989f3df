/*
 * Checks how a chain of pairs is flattened into a tuple and how the tuple is then read and
 * compared. The conversion follows right values only, so a pair on the left survives as an
 * element. Comparison looks at the length first and at elements only when the lengths agree.
 */
#include "native/core/Tuple.h"

#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<Pair> pair(Variant left, Variant right) { return std::make_shared<Pair>(std::move(left), std::move(right)); }

TEST(Tuple, AChainOfPairsBecomesItsValuesInOrder) {
  // The outer pair gives its left value, then the pair on its right gives both of its own: three
  // elements from two pairs.
  auto flat = Tuple::Operator_Convert(pair("menuWillOpen:", pair(1, "v@:@")));
  ASSERT_EQ(flat->Count(), 3);
  EXPECT_EQ(flat->Operator_Subscript(0).StringValue(), "menuWillOpen:");
  EXPECT_EQ(flat->Operator_Subscript(1).IntegerValue(), 1);
  EXPECT_EQ(flat->Operator_Subscript(2).StringValue(), "v@:@");

  auto inner = pair("p", "q");
  auto nested = Tuple::Operator_Convert(pair("x", pair(inner, "y")));
  ASSERT_EQ(nested->Count(), 3);
  EXPECT_EQ(nested->Operator_Subscript(1).As<Pair>(), inner) << "a pair on the left stays one element";
  EXPECT_EQ(nested->Operator_Subscript(2).StringValue(), "y");

  EXPECT_EQ(Tuple::Operator_Convert(nullptr)->Count(), 0);
  EXPECT_EQ(Tuple::Operator_Convert(pair("a", nullptr))->Count(), 2) << "a Nil right value is the last element";
}

TEST(Tuple, SubscriptsOutsideTheElementsRaise) {
  const Tuple tuple{"a", "b"};
  // A negative index does not count from the end; -1 raises just as 2 does.
  for (std::int64_t index : {-1, 2, 100}) EXPECT_THROW(tuple.Operator_Subscript(index), OutOfBoundsException) << index;
  EXPECT_THROW(Tuple(std::vector<Variant>{}).Operator_Subscript(0), OutOfBoundsException);
}

TEST(Tuple, ComparesByLengthThenElementByElement) {
  struct Case {
    std::vector<Variant> left, right;
    int expected;
  };
  // {9, 9} comes before {1, 1, 1} for being shorter, although its elements are larger. Strings
  // compare without regard to letter case.
  const Case cases[] = {
      {{9, 9}, {1, 1, 1}, -1},
      {{1, 1, 1}, {9, 9}, 1},
      {{1, 2}, {1, 1}, 1},
      {{1, 1}, {1, 2}, -1},
      {{"abc", 3}, {"ABC", 3}, 0},
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    const Tuple left(c.left), right(c.right);
    EXPECT_EQ(left.Operator_Compare(&right), c.expected) << "case " << &c - cases;
  }
  // Even an empty tuple is greater than no tuple.
  EXPECT_EQ(Tuple(std::vector<Variant>{}).Operator_Compare(nullptr), 1);
}

}  // namespace

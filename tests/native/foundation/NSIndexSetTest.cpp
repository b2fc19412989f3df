/*
 * Checks that index sets hold the right indexes however they are made, answer queries about them
 * and pick elements out of arrays. The creation paths share one table, in which the expected
 * indexes stand in ascending order, so the front and back of each list are also the expected first
 * and last index.
 */
#include "native/foundation/NSMutableIndexSet.h"

#include "native/foundation/NSArray.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cocoa::NSIndexSet;
using Cocoa::NSMakeRange;
using Cocoa::NSMutableIndexSet;

// The largest signed 64-bit value, which an empty set answers for both its first and its last
// index.
constexpr std::int64_t notFound = 0x7fffffffffffffff;

TEST(NSIndexSet, EveryCreationPathHoldsItsIndexes) {
  objc::AutoreleasePool pool;
  // Adds 9, then 2 to 4, then 0, and takes 3 out again, which leaves 0, 2, 4 and 9: sorted, and
  // with gaps that a single range could not describe.
  auto mixed = std::make_shared<NSMutableIndexSet>();
  mixed->Add(9);
  mixed->Add(NSMakeRange(2, 3));
  mixed->Add(0);
  mixed->Remove(3);
  struct Case {
    const char* path;
    std::function<std::shared_ptr<NSIndexSet>()> make;
    std::vector<std::int64_t> expected;
  };
  // 4000000000 fits in an unsigned 32-bit number but not in a signed one, so a signed step on the
  // way would turn it negative.
  const Case cases[] = {
      {"empty", [] { return std::make_shared<NSIndexSet>(); }, {}},
      {"range", [] { return std::make_shared<NSIndexSet>(NSMakeRange(3, 4)); }, {3, 4, 5, 6}},
      {"one index", [] { return std::make_shared<NSIndexSet>(std::uint32_t{4000000000U}); }, {4000000000}},
      {"copy", [&] { return std::make_shared<NSIndexSet>(mixed); }, {0, 2, 4, 9}},
      {"factory", [] { return NSIndexSet::CreateWithIndex(7); }, {7}},
      {"range factory", [] { return NSIndexSet::CreateWithRange(NSMakeRange(1, 2)); }, {1, 2}},
      {"empty factory", [] { return NSIndexSet::Create(); }, {}},
      {"mutable", [&] { return mixed; }, {0, 2, 4, 9}},
  };
  for (const Case& c : cases) {
    const auto set = c.make();
    ASSERT_NE(set, nullptr) << c.path;
    EXPECT_EQ(set->Indexes(), c.expected) << c.path;
    EXPECT_EQ(set->Count(), static_cast<std::int64_t>(c.expected.size())) << c.path;
    EXPECT_EQ(set->FirstIndex(), c.expected.empty() ? notFound : c.expected.front()) << c.path;
    EXPECT_EQ(set->LastIndex(), c.expected.empty() ? notFound : c.expected.back()) << c.path;
    const auto values = set->VariantValue().ArrayValue();
    ASSERT_EQ(values->Items.size(), c.expected.size()) << c.path;
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(values->Items[i].Int64Value(), c.expected[i]) << c.path;
  }
  // Emptied only after the loop, because two of the cases read this set through a reference.
  mixed->RemoveAll();
  EXPECT_EQ(mixed->Count(), 0);
}

TEST(NSIndexSet, QueriesAndEquality) {
  objc::AutoreleasePool pool;
  // Location 2 and length 5 give the indexes 2 to 6, so 7 is the first one outside.
  NSIndexSet set(NSMakeRange(2, 5));
  EXPECT_TRUE(set.Contains(std::uint32_t{2}));
  EXPECT_FALSE(set.Contains(std::uint32_t{7}));
  EXPECT_TRUE(set.Contains(NSMakeRange(3, 2)));
  // Contains needs the whole range: 5 to 8 runs past 6 and fails. For intersects one shared index
  // is enough, so 6 to 15 passes and 7 to 16 does not.
  EXPECT_FALSE(set.Contains(NSMakeRange(5, 4)));
  EXPECT_TRUE(set.Contains(NSIndexSet::CreateWithIndex(6)));
  EXPECT_THROW(set.Contains(std::shared_ptr<NSIndexSet>()), NilObjectException);
  EXPECT_EQ(set.Count(NSMakeRange(0, 4)), 2);
  EXPECT_TRUE(set.intersects(NSMakeRange(6, 10)));
  EXPECT_FALSE(set.intersects(NSMakeRange(7, 10)));

  // Equal sets compare as 0 and the different ones here as 1. A wrapper without a native set
  // counts as nil, so two missing sets are equal.
  EXPECT_EQ(set.Operator_Compare(NSIndexSet::CreateWithRange(NSMakeRange(2, 5))), 0);
  EXPECT_EQ(set.Operator_Compare(NSIndexSet::CreateWithRange(NSMakeRange(2, 4))), 1);
  // GNUstep crashes when asked to compare with nil: nothing may be sent.
  EXPECT_EQ(set.Operator_Compare(nullptr), 1);
  EXPECT_EQ(set.Operator_Compare(std::make_shared<NSIndexSet>(nullptr, false)), 1);
  EXPECT_EQ(NSIndexSet(nullptr, false).Operator_Compare(nullptr), 0);
}

TEST(NSIndexSet, ArraysPickTheirElementsByIndex) {
  objc::AutoreleasePool pool;
  Cocoa::NSArray array(std::vector<std::string>{"a", "b", "c", "d"});
  // The positions act as a set: the repeated 3 picks "d" once, and the elements come in array
  // order, not in the order asked for.
  EXPECT_EQ(array.Values({3, 0, 3})->StringValues(), (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(array.Values(std::vector<std::uint32_t>{})->Count(), 0U);
}

}  // namespace

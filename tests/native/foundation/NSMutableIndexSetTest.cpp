/*
 * Exercises NSMutableIndexSet: creation, copying from nothing, and edits by single index, range,
 * whole set and shift. Expected contents are sorted index lists, compared with what Indexes
 * returns. Edits start from the set 1, 3, 5 and are also counted through a second wrapper on the
 * same native object, to show that they happen in place.
 */
#include "native/foundation/NSMutableIndexSet.h"

#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cocoa::NSIndexSet;
using Cocoa::NSMakeRange;
using Cocoa::NSMutableIndexSet;
using Indexes = std::vector<std::int64_t>;

bool isMutable(const NSIndexSet& set) {
  return objc::send<BOOL, "isKindOfClass:">(set.Id(), objc::cls<"NSMutableIndexSet">()) != 0;
}

// Duplicates and order in the list do not matter, since adding an index that is already present
// has no effect.
std::shared_ptr<NSMutableIndexSet> setOf(const Indexes& indexes) {
  auto set = std::make_shared<NSMutableIndexSet>();
  for (std::int64_t index : indexes) set->Add(index);
  return set;
}

TEST(NSMutableIndexSet, EveryCreationPathMakesAnEditableSet) {
  objc::AutoreleasePool pool;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSMutableIndexSet>()> make;
    Indexes expected;
  };
  // A range is a start and a length, so (2, 3) means 2, 3 and 4. The index 4294967295 needs all 32
  // bits unsigned and would turn negative if it passed through a signed 32-bit value.
  const Case cases[] = {
      {"empty", [] { return std::make_shared<NSMutableIndexSet>(); }, {}},
      {"one index", [] { return std::make_shared<NSMutableIndexSet>(std::int64_t{5}); }, {5}},
      {"a range", [] { return std::make_shared<NSMutableIndexSet>(NSMakeRange(2, 3)); }, {2, 3, 4}},
      {"a copy", [] { return std::make_shared<NSMutableIndexSet>(std::make_shared<NSIndexSet>(NSMakeRange(7, 2))); }, {7, 8}},
      {"factory", [] { return NSMutableIndexSet::Create(); }, {}},
      {"factory of the largest 32-bit index", [] { return NSMutableIndexSet::CreateWithIndex(4294967295U); }, {4294967295}},
      {"factory of a range", [] { return NSMutableIndexSet::CreateWithRange(NSMakeRange(0, 2)); }, {0, 1}},
  };
  for (const Case& c : cases) {
    const auto set = c.make();
    ASSERT_NE(set, nullptr) << c.name;
    ASSERT_NE(set->Id(), nullptr) << c.name;
    EXPECT_TRUE(isMutable(*set)) << c.name;
    EXPECT_EQ(set->Indexes(), c.expected) << c.name;
    // No case contains 100, so adding and removing it must restore the expected list. The explicit
    // type selects the single-index overload.
    set->Add(std::int64_t{100});
    set->Remove(std::int64_t{100});
    EXPECT_EQ(set->Indexes(), c.expected) << c.name;
  }
}

TEST(NSMutableIndexSet, CopyingNothingLeavesAWrapperOfNil) {
  objc::AutoreleasePool pool;
  // The braces matter: with empty parentheses this line would declare a function and not a
  // variable.
  NSMutableIndexSet copy(std::shared_ptr<NSIndexSet>{});
  EXPECT_EQ(copy.Id(), nullptr);
  EXPECT_EQ(copy.Count(), 0);
}

TEST(NSMutableIndexSet, EditsChangeTheSetInPlace) {
  objc::AutoreleasePool pool;
  using Edit = std::function<void(NSMutableIndexSet&)>;
  struct Case {
    const char* name;
    Edit edit;
    Indexes expected;
  };
  // Shift moves the indexes at or above its first argument. From 1, 3, 5, shifting by 10 from 2
  // leaves 1 and gives 13 and 15. Shifting by -2 from 3 moves 3 to 1 and 5 to 3; the old 1 lies in
  // the overwritten stretch, so two indexes remain. Starting at 6 finds nothing to move.
  const Case cases[] = {
      {"add an index twice", [](auto& s) { s.Add(std::int64_t{3}); s.Add(std::int64_t{3}); }, {1, 3, 5}},
      {"add a range", [](auto& s) { s.Add(NSMakeRange(10, 3)); }, {1, 3, 5, 10, 11, 12}},
      {"add a set", [](auto& s) { s.Add(setOf({0, 5, 8})); }, {0, 1, 3, 5, 8}},
      {"add no set", [](auto& s) { s.Add(std::shared_ptr<NSIndexSet>()); }, {1, 3, 5}},
      {"add a set of nil", [](auto& s) { s.Add(std::make_shared<NSIndexSet>(nullptr, false)); }, {1, 3, 5}},
      {"remove an index", [](auto& s) { s.Remove(std::int64_t{3}); }, {1, 5}},
      {"remove an absent index", [](auto& s) { s.Remove(std::int64_t{4}); }, {1, 3, 5}},
      {"remove a range", [](auto& s) { s.Remove(NSMakeRange(2, 3)); }, {1, 5}},
      {"remove a set", [](auto& s) { s.Remove(setOf({1, 5, 9})); }, {3}},
      {"remove no set", [](auto& s) { s.Remove(std::shared_ptr<NSIndexSet>()); }, {1, 3, 5}},
      {"remove a set of nil", [](auto& s) { s.Remove(std::make_shared<NSIndexSet>(nullptr, false)); }, {1, 3, 5}},
      {"remove everything", [](auto& s) { s.RemoveAll(); }, {}},
      {"shift up from an index", [](auto& s) { s.Shift(2, 10); }, {1, 13, 15}},
      {"shift down", [](auto& s) { s.Shift(3, -2); }, {1, 3}},
      {"shift past the end", [](auto& s) { s.Shift(6, 4); }, {1, 3, 5}},
  };
  for (const Case& c : cases) {
    const auto set = setOf({1, 3, 5});
    // Wraps the same native set, so its count follows the edit only if the object was changed and
    // not replaced.
    NSIndexSet sameObject(set->Id(), false);
    c.edit(*set);
    EXPECT_EQ(set->Indexes(), c.expected) << c.name;
    EXPECT_EQ(sameObject.Count(), static_cast<std::int64_t>(c.expected.size())) << c.name;
  }
}

TEST(NSMutableIndexSet, RangesAddAndRemoveAsOne) {
  objc::AutoreleasePool pool;
  NSMutableIndexSet set;
  set.Add(NSMakeRange(10, 3));
  // Cuts the middle out of 10, 11, 12. The first and last index stay the same although the set now
  // has a gap.
  set.Remove(NSMakeRange(11, 1));
  EXPECT_EQ(set.Indexes(), (Indexes{10, 12}));
  EXPECT_EQ(set.FirstIndex(), 10);
  EXPECT_EQ(set.LastIndex(), 12);
  const auto values = set.VariantValue().ArrayValue();
  // The variant form lists the two single indexes, not the span between them, and the size is
  // confirmed before the second item is read.
  ASSERT_EQ(values->Items.size(), 2U);
  EXPECT_EQ(values->Items[1].Int64Value(), 12);
}

}  // namespace

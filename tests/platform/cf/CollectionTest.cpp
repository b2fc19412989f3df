/*
 * Checks the CF containers: arrays, dictionaries and data, with dates at the end. The tests build
 * a container, change or copy it, and read it back, and the objects put in stay owned by the test
 * beside the container's own reference. A common thread is that bad input is ignored or answered
 * with null: null elements, ranges past the end, callbacks other than the standard ones, and
 * writes to an immutable object through a cast. Copies must be independent of their source in both
 * directions.
 */
#include "tests/platform/cf/Owned.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using cftest::own;
using cftest::string;
using cftest::text;

// Returns a new reference, so the caller must wrap it in own. Capacity 0 sets no limit.
CFMutableDictionaryRef newDictionary() {
  return CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
}

TEST(CFArray, HoldsAndRetainsItsElements) {
  auto first = own(CFDataCreate(nullptr, nullptr, 0));
  auto second = string("two");
  const void* values[] = {first.get(), second.get()};
  auto array = own(CFArrayCreate(nullptr, values, 2, &kCFTypeArrayCallBacks));
  ASSERT_EQ(CFArrayGetCount(array.get()), 2);
  // One reference is held by first and one by the array.
  EXPECT_EQ(CFGetRetainCount(first.get()), 2);
  EXPECT_EQ(CFArrayGetValueAtIndex(array.get(), 1), second.get());
  // The valid indexes are 0 and 1; the count itself and negative indexes give null instead of
  // failing.
  EXPECT_EQ(CFArrayGetValueAtIndex(array.get(), 2), nullptr);
  EXPECT_EQ(CFArrayGetValueAtIndex(array.get(), -1), nullptr);
  const void* out[2] = {};
  CFArrayGetValues(array.get(), CFRange{0, 2}, out);
  EXPECT_EQ(out[0], first.get());
  const void* untouched[1] = {nullptr};
  // Positions 1 to 2 reach past the two elements, so nothing is copied, not even the valid element
  // at 1. The buffer has a single slot, and a partial copy would show in it.
  CFArrayGetValues(array.get(), CFRange{1, 2}, untouched);
  EXPECT_EQ(untouched[0], nullptr);
  // Destroying the array gives up its reference to the element, which takes the count from 2 back
  // to 1.
  array.reset();
  EXPECT_EQ(CFGetRetainCount(first.get()), 1);
}

TEST(CFArray, RefusesNullElementsAndForeignCallbacks) {
  auto one = string("one");
  const void* withNull[] = {one.get(), nullptr};
  // One null among valid elements refuses the whole array; it is not skipped.
  EXPECT_EQ(CFArrayCreate(nullptr, withNull, 2, &kCFTypeArrayCallBacks), nullptr);
  // The count of 1 leaves out the null element, so only the missing callbacks can cause the
  // refusal.
  EXPECT_EQ(CFArrayCreate(nullptr, withNull, 1, nullptr), nullptr);
  CFArrayCallBacks copied = kCFTypeArrayCallBacks;
  // With retain cleared the array would not own its elements. That mode is not supported, so
  // creation fails.
  copied.retain = nullptr;
  EXPECT_EQ(CFArrayCreateMutable(nullptr, 0, &copied), nullptr);
}

TEST(CFMutableArray, AppendsAndReplacesWithinBounds) {
  auto array = own(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks));
  CFArrayAppendValue(array.get(), string("a").get());
  // Ignored, so the count stays at 1 and index 1 below is exactly the end.
  CFArrayAppendValue(array.get(), nullptr);
  CFArraySetValueAtIndex(array.get(), 1, string("b").get());  // at the count: appends
  CFArraySetValueAtIndex(array.get(), 0, string("A").get());
  // Index 5 lies beyond the count of 2, so nothing is stored and no gap is filled.
  CFArraySetValueAtIndex(array.get(), 5, string("x").get());
  ASSERT_EQ(CFArrayGetCount(array.get()), 2);
  EXPECT_EQ(text(static_cast<CFStringRef>(CFArrayGetValueAtIndex(array.get(), 0))), "A");
  EXPECT_EQ(text(static_cast<CFStringRef>(CFArrayGetValueAtIndex(array.get(), 1))), "b");

  auto copy = own(CFArrayCreateCopy(nullptr, array.get()));
  // The cast gets past the compiler, but the copy is immutable and must stay at 2. The same append
  // to the source raises that one to 3.
  CFArrayAppendValue(reinterpret_cast<CFMutableArrayRef>(const_cast<CFOpaqueArray*>(copy.get())), string("c").get());
  CFArrayAppendValue(array.get(), string("c").get());
  EXPECT_EQ(CFArrayGetCount(copy.get()), 2);
  EXPECT_EQ(CFArrayGetCount(array.get()), 3);
}

TEST(CFDictionary, KeysDifferingInCaseStayApart) {
  auto upper = string("Name");
  auto lower = string("name");
  auto one = cftest::number(kCFNumberSInt32Type, int32_t{1});
  const void* keys[] = {upper.get(), lower.get()};
  const void* values[] = {one.get(), kCFBooleanTrue};
  auto dictionary =
      own(CFDictionaryCreate(nullptr, keys, values, 2, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
  ASSERT_EQ(CFDictionaryGetCount(dictionary.get()), 2);
  // A newly made key is used, so the lookup has to work by equality and not by pointer.
  EXPECT_EQ(CFDictionaryGetValue(dictionary.get(), string("name").get()), kCFBooleanTrue);
  const void* found = nullptr;
  EXPECT_TRUE(CFDictionaryGetValueIfPresent(dictionary.get(), string("Name").get(), &found));
  EXPECT_EQ(found, one.get());
  // No third spelling matches: lookup is by exact case.
  EXPECT_FALSE(CFDictionaryGetValueIfPresent(dictionary.get(), string("NAME").get(), &found));
  EXPECT_FALSE(CFDictionaryContainsKey(dictionary.get(), nullptr));
  EXPECT_TRUE(CFDictionaryContainsValue(dictionary.get(), kCFBooleanTrue));
  // kCFBooleanFalse is absent, and the stored number 1 must not be confused with a boolean either.
  EXPECT_FALSE(CFDictionaryContainsValue(dictionary.get(), kCFBooleanFalse));

  const void* gotKeys[2] = {};
  const void* gotValues[2] = {};
  CFDictionaryGetKeysAndValues(dictionary.get(), gotKeys, gotValues);
  // The order of entries is not fixed, so the test checks only that key i belongs to value i.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(CFDictionaryGetValue(dictionary.get(), gotKeys[i]), gotValues[i]);
  std::set<std::string> names{text(static_cast<CFStringRef>(gotKeys[0])), text(static_cast<CFStringRef>(gotKeys[1]))};
  EXPECT_EQ(names, (std::set<std::string>{"Name", "name"}));
}

TEST(CFDictionary, RefusesNullEntriesAndForeignCallbacks) {
  auto key = string("k");
  const void* keys[] = {key.get()};
  const void* values[] = {nullptr};
  // A null value refuses the whole dictionary, as a null element does for an array.
  EXPECT_EQ(CFDictionaryCreate(nullptr, keys, values, 1, &kCFTypeDictionaryKeyCallBacks,
                               &kCFTypeDictionaryValueCallBacks),
            nullptr);
  EXPECT_EQ(CFDictionaryCreateMutable(nullptr, 0, nullptr, &kCFTypeDictionaryValueCallBacks), nullptr);
  // With a count of 0 the key and value arrays are not needed and may be null.
  auto empty = own(CFDictionaryCreate(nullptr, nullptr, nullptr, 0, &kCFTypeDictionaryKeyCallBacks,
                                      &kCFTypeDictionaryValueCallBacks));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(CFDictionaryGetCount(empty.get()), 0);
}

TEST(CFMutableDictionary, SetsRemovesAndCopies) {
  auto dictionary = own(newDictionary());
  auto key = string("key");
  CFDictionarySetValue(dictionary.get(), key.get(), string("first").get());
  // Setting an existing key replaces its value, so the count stays at 1.
  CFDictionarySetValue(dictionary.get(), key.get(), string("second").get());
  // A null key and a null value are both ignored, each leaving the dictionary as it was.
  CFDictionarySetValue(dictionary.get(), nullptr, string("ignored").get());
  CFDictionarySetValue(dictionary.get(), string("other").get(), nullptr);
  ASSERT_EQ(CFDictionaryGetCount(dictionary.get()), 1);
  EXPECT_EQ(text(static_cast<CFStringRef>(CFDictionaryGetValue(dictionary.get(), key.get()))), "second");

  auto snapshot = own(CFDictionaryCreateCopy(nullptr, dictionary.get()));
  auto mutableCopy = own(CFDictionaryCreateMutableCopy(nullptr, 0, dictionary.get()));
  // Added after both copies were taken, so it raises only the source, from 1 to 2.
  CFDictionarySetValue(dictionary.get(), string("added").get(), kCFBooleanTrue);
  EXPECT_EQ(CFDictionaryGetCount(snapshot.get()), 1);
  // A write to the immutable snapshot through a cast has no effect.
  CFDictionarySetValue(reinterpret_cast<CFMutableDictionaryRef>(const_cast<CFOpaqueDictionary*>(snapshot.get())),
                       string("x").get(), kCFBooleanTrue);
  EXPECT_EQ(CFDictionaryGetCount(snapshot.get()), 1);

  // Removes one of two entries, leaving "added"; the mutable copy still has its own entry after
  // the source is emptied.
  CFDictionaryRemoveValue(dictionary.get(), key.get());
  EXPECT_EQ(CFDictionaryGetCount(dictionary.get()), 1);
  CFDictionaryRemoveAllValues(dictionary.get());
  EXPECT_EQ(CFDictionaryGetCount(dictionary.get()), 0);
  EXPECT_EQ(CFDictionaryGetCount(mutableCopy.get()), 1);
}

TEST(CFData, BytesRangesAndChanges) {
  const uint8_t bytes[] = {1, 2, 3, 4, 5};
  auto data = own(CFDataCreate(nullptr, bytes, 5));
  ASSERT_EQ(CFDataGetLength(data.get()), 5);
  EXPECT_EQ(CFDataGetBytePtr(data.get())[4], 5);
  uint8_t out[3] = {9, 9, 9};
  // Offset 2, length 3: copies the bytes 3, 4 and 5, ending exactly at the end.
  CFDataGetBytes(data.get(), CFRange{2, 3}, out);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[2], 5);
  uint8_t unchanged[3] = {9, 9, 9};
  // Offset 3 plus length 3 is 6, past the 5 bytes, so nothing is copied and the 9s remain.
  CFDataGetBytes(data.get(), CFRange{3, 3}, unchanged);
  EXPECT_EQ(unchanged[0], 9);
  EXPECT_EQ(CFDataCreate(nullptr, bytes, -1), nullptr);

  auto changing = own(CFDataCreateMutableCopy(nullptr, 0, data.get()));
  // The copy becomes 1 2 3 4 5 1 2, and deleting the first four bytes leaves 5 1 2.
  CFDataAppendBytes(changing.get(), bytes, 2);
  CFDataDeleteBytes(changing.get(), CFRange{0, 4});
  const uint8_t replacement[] = {7, 7, 7};
  // Replaces the single 1 by three 7s, so the data grows to 5 7 7 7 2.
  CFDataReplaceBytes(changing.get(), CFRange{1, 1}, replacement, 3);
  // The range runs past the end, so the call is ignored and the result above stands.
  CFDataReplaceBytes(changing.get(), CFRange{2, 99}, replacement, 3);
  const uint8_t expected[] = {5, 7, 7, 7, 2};
  ASSERT_EQ(CFDataGetLength(changing.get()), 5);
  EXPECT_EQ(0, std::memcmp(CFDataGetBytePtr(changing.get()), expected, 5));
  // data is immutable, so an append through a cast must leave its length at 5.
  CFDataAppendBytes(reinterpret_cast<CFMutableDataRef>(const_cast<CFOpaqueData*>(data.get())), bytes, 1);
  EXPECT_EQ(CFDataGetLength(data.get()), 5);
}

TEST(CFDate, AbsoluteTimeCountsFrom2001) {
  auto start = own(CFDateCreate(nullptr, 0));
  auto later = own(CFDateCreate(nullptr, 90.5));
  id unixEpoch = objc::send<id, "dateWithTimeIntervalSince1970:">(objc::cls<"NSDate">(), 0.0);
  // 1970 lies 31 years with 8 leap days before 2001: 11323 days times 86400 seconds, hence
  // negative.
  EXPECT_EQ(CFDateGetAbsoluteTime(reinterpret_cast<CFDateRef>(unixEpoch)), -978307200.0);
  // The first argument minus the second, so a later first date gives a positive interval.
  EXPECT_EQ(CFDateGetTimeIntervalSinceDate(later.get(), start.get()), 90.5);
  EXPECT_EQ(CFDateCompare(start.get(), later.get(), nullptr), kCFCompareLessThan);
  EXPECT_EQ(CFDateCompare(later.get(), start.get(), nullptr), kCFCompareGreaterThan);
  EXPECT_EQ(CFDateCompare(start.get(), start.get(), nullptr), kCFCompareEqualTo);
  // 8e8 seconds is a little over 25 years after the start of 2001; a clock set earlier than that
  // fails here.
  EXPECT_GT(CFAbsoluteTimeGetCurrent(), 8e8);
  // 1904 to 2001: 97 years, 25 of them leap years (1904 to 2000).
  EXPECT_EQ(kCFAbsoluteTimeIntervalSince1904, (97.0 * 365 + 25) * 86400);
}

}  // namespace

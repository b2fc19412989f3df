/*
 * Exercises the immutable and mutable array wrappers and the extension functions that read their
 * elements. Elements go in as wrappers and come out either as raw references, through Value, or as
 * new wrappers and strings, through the extension. Throughout, a wrapper that holds no reference
 * is treated differently from one that holds an empty array, and additions without a reference are
 * skipped.
 */
#include "native/corefoundation/CFArray.h"

#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace CoreFoundation;

std::shared_ptr<CFType> text(const std::string& value) { return std::make_shared<CFString>(value); }
// CFNumberCreate returns a reference the caller owns; passing true hands that ownership to the
// wrapper, so nothing is released here.
std::shared_ptr<CFType> number(int value) {
  return CFType::NewObject(CFNumberCreate(nullptr, kCFNumberSInt32Type, &value), true, 0);
}

TEST(CFArray, ElementsByIndex) {
  CFArray array({text("a"), std::make_shared<CFNull>(), number(2)});
  ASSERT_EQ(array.Count(), 2);  // the CFNull made from Nil holds no reference and is left out
  EXPECT_EQ(CFGetTypeID(array.Value(0)), CFString::ClassID());
  EXPECT_EQ(CFGetTypeID(array.Value(1)), CFNumber::ClassID());
  // With two elements the valid indexes are 0 and 1, so 2 is the first one past the end.
  for (std::int64_t outside : {std::int64_t{-1}, std::int64_t{2}, std::int64_t{99}}) {
    SCOPED_TRACE(outside);
    EXPECT_THROW(array.Value(outside), OutOfBoundsException);
    EXPECT_THROW(CFArrayExtension::CFValue(&array, outside), OutOfBoundsException);
  }
  EXPECT_THROW(CFArray({text("a"), nullptr}), NilObjectException);

  // A wrapper around no reference counts zero elements, and its Value returns null for an index
  // instead of raising.
  CFArray empty(nullptr, false);
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.Value(5), nullptr);
  EXPECT_TRUE(empty.Clone()->IsNULL());
  EXPECT_EQ(CFArray(std::vector<std::string>{"x", "y"}).Count(), 2);
}

TEST(CFArray, ClonesAreImmutableSnapshots) {
  CFMutableArray source(0);
  source.Append(text("a"));
  auto clone = source.Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(typeid(*clone), typeid(CFArray));
  source.Append(text("b"));
  EXPECT_EQ(clone->Count(), 1);
  // The clone is shallow: both arrays hold the very same element reference, though later appends
  // to the source do not reach the clone.
  EXPECT_EQ(clone->Value(0), source.Value(0));
  EXPECT_EQ(typeid(*CFType::NewObject(clone->Handle(), false, 0)), typeid(CFArray));
}

TEST(CFMutableArray, AppendsAndReplaces) {
  CFMutableArray array(0);
  array.Append(text("a"));
  // This append and the next two carry no reference and are skipped without an exception, so the
  // count stays at 1.
  array.Append(nullptr);
  array.Append(std::make_shared<CFNull>());
  array.Append(std::make_shared<CFString>(std::string("\xff")));  // no valid text: no reference
  ASSERT_EQ(array.Count(), 1);
  array.Append(CFType::NewObject(kCFNull, false, 0));  // the platform's null object is a value
  EXPECT_EQ(array.Count(), 2);

  array.Value(0, number(7));
  EXPECT_EQ(CFArrayExtension::CFValue(&array, 0)->VariantValue().IntegerValue(), 7);
  // Replacing with nothing is ignored too: neither call removes or clears the element, and the
  // number 7 stays at index 0.
  array.Value(0, nullptr);
  array.Value(0, std::make_shared<CFNull>());
  EXPECT_EQ(CFGetTypeID(array.Value(0)), CFNumber::ClassID());
  // Replacing cannot extend the array: index 2 equals the count and raises like -1 does.
  for (std::int64_t outside : {std::int64_t{-1}, std::int64_t{2}}) {
    EXPECT_THROW(array.Value(outside, text("x")), OutOfBoundsException);
  }
  EXPECT_EQ(array.Count(), 2);

  CFMutableArray none(nullptr, false);
  none.Append(text("a"));
  EXPECT_EQ(none.Count(), 0);
  EXPECT_THROW(none.Value(0, text("a")), OutOfBoundsException);
  // The typed null pointer selects the constructor that takes a VariantArray.
  EXPECT_THROW(CFMutableArray(std::shared_ptr<VariantArray>()), NilObjectException);
}

TEST(CFArrayExtension, ReadsElementsAsStringsAndWrappers) {
  CFArray strings(std::vector<std::string>{"a", "b", "c"});
  EXPECT_EQ(CFArrayExtension::StringValues(&strings), (std::vector<std::string>{"a", "b", "c"}));
  const CFArray empty(nullptr, false);
  EXPECT_TRUE(CFArrayExtension::StringValues(&empty).empty());

  CFStringRef second = CFArrayExtension::CFStringRefValue(&strings, 1);
  // This count already includes the retain that CFStringRefValue gave to the caller. The temporary
  // CFString below releases it at the end of its statement, hence held - 1 afterwards.
  const CFIndex held = CFGetRetainCount(second);
  EXPECT_EQ(CFString(second, true).StringValue(), "b");  // takes over the caller's retain
  EXPECT_EQ(CFGetRetainCount(strings.Value(1)), held - 1);

  CFArray mixed({text("a"), text("b"), text("c"), number(5)});
  EXPECT_THROW(CFArrayExtension::StringValues(&mixed), TypeMismatchException);
  try {
    CFArrayExtension::CFStringRefValue(&mixed, 3);
    ADD_FAILURE() << "nothing raised";
  } catch (const TypeMismatchException& e) {
    const std::string message = e.Message();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the address that follows varies between runs.
    EXPECT_EQ(message.rfind("Value &h", 0), 0u) << message;
    EXPECT_NE(message.find(" at index 3 has unexpected type CFNumber."), std::string::npos) << message;
  }

  auto inner = std::make_shared<CFMutableArray>(0);
  inner->Append(text("x"));
  CFArray outer({inner});
  auto element = CFArrayExtension::CFValue(&outer, 0);
  // The wrapper class is not remembered: an element put in through a CFMutableArray is wrapped
  // again as a plain CFArray.
  EXPECT_EQ(typeid(*element), typeid(CFArray));
  EXPECT_TRUE(CFArrayExtension::CFValue(&empty, 0)->IsNULL());

  EXPECT_THROW(CFArrayExtension::StringValues(nullptr), NilObjectException);
  EXPECT_THROW(CFArrayExtension::CFValue(nullptr, 0), NilObjectException);
  EXPECT_THROW(CFArrayExtension::CFStringRefValue(nullptr, 0), NilObjectException);
}

}  // namespace

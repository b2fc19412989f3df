#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFAttributedString.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFUUID.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace CoreFoundation;

TEST(CFString, TextComparisonAndSearch) {
  const std::string texts[] = {"", "plain", "Grüße 🎉", std::string("cut\0off", 7)};
  const std::string expected[] = {"", "plain", "Grüße 🎉", "cut"};
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(CFString(texts[i]).StringValue(), expected[i]);
  EXPECT_EQ(CFString("🎉").Length(), 2);
  EXPECT_TRUE(CFString(std::string("\xc3")).IsNULL());
  EXPECT_EQ(CFString(std::string("\xc3")).StringValue(), "");

  CFString text("abcABCabc");
  CFString upper("ABC");
  EXPECT_EQ(text.Operator_Compare("ABCABCABC"), 0);
  EXPECT_LT(CFString("a").Operator_Compare("B"), 0);
  EXPECT_NE(text.StringCompareWithOptions(static_cast<CFStringRef>(CFString("ABCABCABC").Handle()), 0), 0);
  const CFRange found = text.StringFindWithOptions(static_cast<CFStringRef>(upper.Handle()), 0, CFRange{0, 9});
  EXPECT_EQ(found.location, 3);
  EXPECT_EQ(found.length, 3);
  EXPECT_EQ(text.StringFindWithOptions(static_cast<CFStringRef>(upper.Handle()), 0, CFRange{4, 5}).location, kCFNotFound);
  auto all = text.CreateArrayWithFindResults(static_cast<CFStringRef>(upper.Handle()), kCFCompareCaseInsensitive,
                                             CFRange{0, 9});
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->Count(), 3);
  EXPECT_EQ(text.CreateArrayWithFindResults(static_cast<CFStringRef>(CFString("z").Handle()), 0, CFRange{0, 9}),
            nullptr);
}

TEST(CFNumber, ReadingsAndOrdering) {
  struct Case {
    Variant value;
    bool isFloat;
    double asDouble;
    std::int64_t asInt64;
  };
  const Case cases[] = {
      {Variant(-7), false, -7, -7},
      {Variant(std::int64_t{1} << 40), false, 1099511627776.0, std::int64_t{1} << 40},
      {Variant(2.75), true, 2.75, 2},
  };
  for (const Case& c : cases) {
    CFNumber number(c.value);
    EXPECT_EQ(number.IsFloat(), c.isFloat);
    EXPECT_EQ(number.DoubleValue(), c.asDouble);
    EXPECT_EQ(number.Int64Value(), c.asInt64);
  }
  EXPECT_THROW(CFNumber(Variant("5")), TypeMismatchException);
  CFNumber small{Variant(1)}, large{Variant(2.5)};
  EXPECT_LT(small.Operator_Compare(&large), 0);
  EXPECT_GT(large.Operator_Compare(&small), 0);
  EXPECT_NE(small.Operator_Compare(nullptr), 0);
  EXPECT_TRUE(std::isnan(CFNumber::NaN()->DoubleValue()));
  EXPECT_EQ(CFNumber::PositiveInfinity()->DoubleValue(), INFINITY);
  EXPECT_EQ(CFNumber::NegativeInfinity()->DoubleValue(), -INFINITY);
  EXPECT_EQ(CFNumber::NaN(), CFNumber::NaN());
  CFNumber empty(nullptr, false);
  EXPECT_TRUE(empty.Value().IsNull());
  EXPECT_EQ(empty.Type(), 0);
}

TEST(CFUUID, TextAndIdentity) {
  CFUUID fresh;
  const std::string text = fresh.StringValue();
  ASSERT_EQ(text.size(), 36u);
  CFUUID parsed(text);
  EXPECT_TRUE(parsed.Equals(&fresh));
  EXPECT_EQ(parsed.VariantValue().StringValue(), text);
  EXPECT_TRUE(CFUUID("no uuid").IsNULL());
}

TEST(CFError, DomainCodeAndDescription) {
  CFErrorRef raw = nullptr;
  CFPropertyListCreateData(nullptr, kCFNull, kCFPropertyListXMLFormat_v1_0, 0, &raw);
  ASSERT_NE(raw, nullptr);
  CFError error(raw, true);
  EXPECT_FALSE(error.Domain().empty());
  EXPECT_FALSE(error.LocalizedDescription().empty());
  EXPECT_EQ(error.Code(), CFErrorGetCode(raw));
  EXPECT_EQ(CFError(nullptr, false).Domain(), "");
}

TEST(CFAttributedString, TextWithoutAttributes) {
  CFAttributedString text("Grüße");
  EXPECT_EQ(text.Length(), 5);
  EXPECT_EQ(text.StringValue(), "Grüße");
  EXPECT_EQ(CFAttributedString(nullptr, false).StringValue(), "");
}

}  // namespace

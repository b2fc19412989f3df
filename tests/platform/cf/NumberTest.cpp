/*
 * Checks that a CFNumber remembers the type it was made with and still acts as a Foundation
 * NSNumber. Numbers are made through CF or through Foundation, then read back from both sides.
 * Reading converts to the requested type and reports whether the value came through unchanged, so
 * the tests look at the result flag and at the stored value separately. The last tests cover
 * refusals, infinities and NaN, retain counts and the identity of the booleans.
 */
#include "tests/platform/cf/Owned.h"

#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using cftest::number;
using cftest::own;

TEST(CFNumber, KeepsTheTypeItWasMadeWithThoughGNUstepSharesSmallNumbers) {
  const CFNumberType types[] = {kCFNumberSInt8Type, kCFNumberSInt16Type, kCFNumberSInt32Type, kCFNumberCharType,
                                kCFNumberShortType, kCFNumberIntType};
  // The exact constant must come back: kCFNumberIntType is not folded into kCFNumberSInt32Type,
  // although both are 32 bits wide.
  for (CFNumberType type : types) {
    int64_t five = 5;  // little-endian: the low bytes read as every narrower width
    auto made = own(CFNumberCreate(nullptr, type, &five));
    EXPECT_EQ(CFNumberGetType(made.get()), type);
    EXPECT_FALSE(CFNumberIsFloatType(made.get()));
  }
  auto wide = number(kCFNumberSInt64Type, int64_t{5});
  auto narrow = number(kCFNumberSInt32Type, int32_t{5});
  EXPECT_EQ(CFNumberGetType(wide.get()), kCFNumberSInt64Type);
  EXPECT_EQ(CFNumberGetType(narrow.get()), kCFNumberSInt32Type);
  // The stored type has no part in equality or order, so a 64-bit 5 equals a 32-bit 5.
  EXPECT_TRUE(CFEqual(wide.get(), narrow.get()));
  EXPECT_EQ(CFNumberCompare(wide.get(), narrow.get(), nullptr), kCFCompareEqualTo);
  EXPECT_EQ(CFNumberGetType(number(kCFNumberFloat32Type, 0.5f).get()), kCFNumberFloat32Type);
  EXPECT_TRUE(CFNumberIsFloatType(number(kCFNumberCGFloatType, 0.5).get()));
}

TEST(CFNumber, TypedNumbersAreFoundationNumbers) {
  // Does not fit in 32 bits, so any narrowing on the way would show in the values below.
  auto made = number(kCFNumberSInt64Type, int64_t{5000000000});
  id native = cftest::object(made.get());
  EXPECT_EQ((objc::send<long long, "longLongValue">(native)), 5000000000LL);
  EXPECT_EQ((objc::send<double, "doubleValue">(native)), 5e9);
  EXPECT_EQ(objc::text(native), "5000000000");
  id same = objc::send<id, "numberWithLongLong:">(objc::cls<"NSNumber">(), 5000000000LL);
  EXPECT_TRUE((objc::send<BOOL, "isEqual:">(native, same)));
  // Equality is tried from both sides, because each object answers with its own isEqual:. Equal
  // numbers must also hash alike to work as dictionary keys.
  EXPECT_TRUE((objc::send<BOOL, "isEqual:">(same, native)));
  EXPECT_EQ((objc::send<unsigned long, "hash">(native)), (objc::send<unsigned long, "hash">(same)));
}

TEST(CFNumber, NumbersMadeElsewhereReportTheirStorage) {
  id big = objc::send<id, "numberWithLongLong:">(objc::cls<"NSNumber">(), 5000000000LL);
  id small = objc::send<id, "numberWithLongLong:">(objc::cls<"NSNumber">(), 5LL);
  id real = objc::send<id, "numberWithDouble:">(objc::cls<"NSNumber">(), 2.5);
  EXPECT_EQ(CFNumberGetType(reinterpret_cast<CFNumberRef>(big)), kCFNumberSInt64Type);
  // Without a type recorded by CFNumberCreate, the type is worked out from the object: 5 reports
  // 32 bits although it was made from a long long, while 5000000000 needs 64.
  EXPECT_EQ(CFNumberGetType(reinterpret_cast<CFNumberRef>(small)), kCFNumberSInt32Type);
  EXPECT_EQ(CFNumberGetType(reinterpret_cast<CFNumberRef>(real)), kCFNumberFloat64Type);
  // Null has no type and gives 0, which is not a valid number type.
  EXPECT_EQ(CFNumberGetType(nullptr), 0);
}

TEST(CFNumber, ReadingReportsWhetherTheValueSurvived) {
  auto big = number(kCFNumberSInt64Type, int64_t{5000000000});
  auto negative = number(kCFNumberSInt32Type, int32_t{-5});
  auto fraction = number(kCFNumberFloat64Type, 2.5);
  auto whole = number(kCFNumberFloat64Type, 3.0);
  auto tenth = number(kCFNumberFloat32Type, 0.1f);
  int32_t small = 0;
  int64_t large = 0;
  int8_t tiny = 0;
  double real = 0;
  float single = 0;

  // 5000000000 is above the 32-bit maximum of 2147483647, so the read reports a loss.
  EXPECT_FALSE(CFNumberGetValue(big.get(), kCFNumberSInt32Type, &small));
  EXPECT_TRUE(CFNumberGetValue(big.get(), kCFNumberSInt64Type, &large));
  EXPECT_EQ(large, 5000000000);
  EXPECT_TRUE(CFNumberGetValue(big.get(), kCFNumberFloat64Type, &real));
  EXPECT_EQ(real, 5e9);
  // Going to a narrower type is fine as long as the value fits, as -5 does in 8 bits.
  EXPECT_TRUE(CFNumberGetValue(negative.get(), kCFNumberSInt8Type, &tiny));
  EXPECT_EQ(tiny, -5);
  EXPECT_FALSE(CFNumberGetValue(fraction.get(), kCFNumberSInt32Type, &small));
  // The value is stored even when the result is false: 2.5 is cut to 2.
  EXPECT_EQ(small, 2);
  // A float without a fraction converts to an integer without loss.
  EXPECT_TRUE(CFNumberGetValue(whole.get(), kCFNumberLongType, &large));
  EXPECT_EQ(large, 3);
  EXPECT_TRUE(CFNumberGetValue(tenth.get(), kCFNumberDoubleType, &real));
  // The double must equal the widened float, not 0.1, since the float already holds the rounded
  // value.
  EXPECT_EQ(real, static_cast<double>(0.1f));
  EXPECT_TRUE(CFNumberGetValue(fraction.get(), kCFNumberFloat32Type, &single));
  // 0.1 as a double has more digits than a float can keep, so it fails, while 2.5 above is exact
  // in both.
  EXPECT_FALSE(CFNumberGetValue(number(kCFNumberFloat64Type, 0.1).get(), kCFNumberFloat32Type, &single));
  EXPECT_FALSE(CFNumberGetValue(number(kCFNumberFloat64Type, 1e300).get(), kCFNumberSInt64Type, &large));
  // Out of range values are clamped to the nearest limit, which also avoids an undefined
  // conversion from double.
  EXPECT_EQ(large, std::numeric_limits<int64_t>::max());
}

TEST(CFNumber, RefusesUnknownTypesAndMissingValues) {
  int32_t value = 1;
  // 0 and 17 are not number types. They must be refused before the value is read, since its size
  // depends on the type.
  EXPECT_EQ(CFNumberCreate(nullptr, 0, &value), nullptr);
  EXPECT_EQ(CFNumberCreate(nullptr, 17, &value), nullptr);
  EXPECT_EQ(CFNumberCreate(nullptr, kCFNumberSInt32Type, nullptr), nullptr);
  EXPECT_FALSE(CFNumberGetValue(nullptr, kCFNumberSInt32Type, &value));
  EXPECT_FALSE(CFNumberGetValue(number(kCFNumberSInt32Type, 1).get(), 99, &value));
}

TEST(CFNumber, SpecialValuesAreFloat64Numbers) {
  double value = 0;
  // Asserted, so that a failed read ends the test instead of comparing the 0 that value starts
  // with.
  ASSERT_TRUE(CFNumberGetValue(kCFNumberPositiveInfinity, kCFNumberFloat64Type, &value));
  EXPECT_EQ(value, std::numeric_limits<double>::infinity());
  ASSERT_TRUE(CFNumberGetValue(kCFNumberNegativeInfinity, kCFNumberFloat64Type, &value));
  EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
  ASSERT_TRUE(CFNumberGetValue(kCFNumberNaN, kCFNumberFloat64Type, &value));
  // NaN is unequal to itself, so a plain comparison could not pass.
  EXPECT_TRUE(std::isnan(value));
  EXPECT_EQ(CFNumberGetType(kCFNumberNaN), kCFNumberFloat64Type);
  EXPECT_EQ(CFNumberCompare(kCFNumberNegativeInfinity, kCFNumberPositiveInfinity, nullptr), kCFCompareLessThan);
}

TEST(CFNumber, RetainCountsOfMadeNumbersBalance) {
  auto made = number(kCFNumberSInt32Type, int32_t{7});
  // A small value must still be an object of its own with a count of 1, not a shared one whose
  // count would be out of the caller's hands.
  EXPECT_EQ(CFGetRetainCount(made.get()), 1);
  CFRetain(made.get());
  EXPECT_EQ(CFGetRetainCount(made.get()), 2);
  CFRelease(made.get());
  EXPECT_EQ(CFGetRetainCount(made.get()), 1);
}

TEST(CFBoolean, ValuesAndIdentity) {
  EXPECT_TRUE(CFBooleanGetValue(kCFBooleanTrue));
  EXPECT_FALSE(CFBooleanGetValue(kCFBooleanFalse));
  id yes = objc::send<id, "numberWithBool:">(objc::cls<"NSNumber">(), BOOL{1});
  // The same pointer, not just an equal value, so code may compare booleans with kCFBooleanTrue
  // directly.
  EXPECT_EQ(reinterpret_cast<CFBooleanRef>(yes), kCFBooleanTrue);
  EXPECT_EQ(CFGetTypeID(kCFNull), CFNullGetTypeID());
  // kCFNull is likewise the one NSNull object, so a null placed in a collection by either side is
  // recognised by the other.
  EXPECT_EQ(cftest::object(kCFNull), (objc::send<id, "null">(objc::cls<"NSNull">())));
}

}  // namespace

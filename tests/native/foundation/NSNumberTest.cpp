/*
 * Checks that a wrapper around the native number object keeps values intact across widths,
 * converts them to a Variant of a suitable kind, and compares by numeric value. Tables pair each
 * number with the value to expect, and loops read them back through the wrapper. The remaining
 * tests cover raw bytes described by a type code, absent arguments, and the native null object,
 * whose wrappers share one native instance. Wrappers built over nil show what the accessors answer
 * when there is no number.
 */
#include "native/foundation/NSNumber.h"

#include "native/foundation/NSNull.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

using Cocoa::NSNull;
using Cocoa::NSNumber;

TEST(NSNumber, EachWidthRoundTripsThroughItsConstructorAndFactory) {
  objc::AutoreleasePool pool;
  struct Case {
    const char* width;
    std::shared_ptr<NSNumber> constructed;
    std::shared_ptr<NSNumber> factory;
    // One 64-bit result type lets a single table hold all these readers, since even the unsigned
    // 32-bit value 4000000000 fits. The unsigned 64-bit 2^63 does not fit, so it is checked apart
    // from the table.
    std::function<std::int64_t(const NSNumber&)> read;
    std::int64_t expected;
  };
  // The values are picked so that a wrong width or sign would show: 200 read as a signed byte
  // would be -56, and 60000 as a signed 16-bit value would be -5536. In the wide case, 2^32 + 5
  // has the low 32 bits 5, so narrowing to Int32 gives 5.
  const Case cases[] = {
      {"Int8", std::make_shared<NSNumber>(std::int8_t{-100}), NSNumber::CreateWithInt8(-100),
       [](const NSNumber& n) { return n.Int8Value(); }, -100},
      {"UInt8", std::make_shared<NSNumber>(std::uint8_t{200}), NSNumber::CreateWithUInt8(200),
       [](const NSNumber& n) { return n.UInt8Value(); }, 200},
      {"Int16", std::make_shared<NSNumber>(std::int16_t{-30000}), NSNumber::CreateWithInt16(-30000),
       [](const NSNumber& n) { return n.Int16Value(); }, -30000},
      {"UInt16", std::make_shared<NSNumber>(std::uint16_t{60000}), NSNumber::CreateWithUInt16(60000),
       [](const NSNumber& n) { return n.UInt16Value(); }, 60000},
      {"Int32", std::make_shared<NSNumber>(std::int32_t{-1}), NSNumber::CreateWithInt32(-1),
       [](const NSNumber& n) { return n.Int32Value(); }, -1},
      {"UInt32", std::make_shared<NSNumber>(std::uint32_t{4000000000U}), NSNumber::CreateWithUInt32(4000000000U),
       [](const NSNumber& n) { return n.UInt32Value(); }, 4000000000},
      {"Int64", std::make_shared<NSNumber>(std::int64_t{1} << 40), NSNumber::CreateWithInteger(std::int64_t{1} << 40),
       [](const NSNumber& n) { return n.IntegerValue(); }, std::int64_t{1} << 40},
      {"Int32 of a wide number keeps the low bits", std::make_shared<NSNumber>((std::int64_t{1} << 32) + 5),
       NSNumber::CreateWithInt64((std::int64_t{1} << 32) + 5), [](const NSNumber& n) { return n.Int32Value(); }, 5},
      {"Boolean", std::make_shared<NSNumber>(true), NSNumber::CreateWithBoolean(true),
       [](const NSNumber& n) { return n.BooleanValue() ? 1 : 0; }, 1},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.constructed->Id(), nullptr) << c.width;
    ASSERT_NE(c.factory, nullptr) << c.width;
    EXPECT_EQ(c.read(*c.constructed), c.expected) << c.width;
    EXPECT_EQ(c.read(*c.factory), c.expected) << c.width;
  }
  // 1.5 has an exact form in single precision, so plain equality is sound here. 0.1 has none in
  // binary, so equality on it holds only if the same double comes back.
  EXPECT_EQ(NSNumber(1.5).SingleValue(), 1.5);
  EXPECT_EQ(NSNumber::CreateWithDouble(0.1)->DoubleValue(), 0.1);
  EXPECT_EQ(NSNumber(std::uint64_t{1} << 63).UInt64Value(), std::uint64_t{1} << 63);
  EXPECT_EQ(NSNumber(std::int32_t{12}).StringValue(), "12");
}

TEST(NSNumber, VariantValueTakesItsKindFromTheTypeCode) {
  objc::AutoreleasePool pool;
  struct Case {
    const char* what;
    std::shared_ptr<NSNumber> number;
    int type;
    double value;
  };
  // Integers come out as Int32 where the value fits, whatever width they were made with: the
  // 64-bit 5 is Int32, while 2^40 needs Int64. Unsigned 3000000000 is above 2147483647 and so
  // widens to Int64. From 2^63 up a signed 64-bit integer is too small, so the kind becomes
  // double; the largest unsigned value then rounds to 2^64, as does the literal it is compared
  // with.
  const Case cases[] = {
      {"double", std::make_shared<NSNumber>(2.5), Variant::TypeDouble, 2.5},
      {"64-bit", std::make_shared<NSNumber>(std::int64_t{1} << 40), Variant::TypeInt64, 1099511627776.0},
      {"small", std::make_shared<NSNumber>(std::int64_t{5}), Variant::TypeInt32, 5},
      {"short", std::make_shared<NSNumber>(std::int16_t{-3}), Variant::TypeInt32, -3},
      {"char", std::make_shared<NSNumber>(std::int8_t{-4}), Variant::TypeInt32, -4},
      {"Boolean", std::make_shared<NSNumber>(true), Variant::TypeInt32, 1},
      {"unsigned 32-bit above the Int32 range", std::make_shared<NSNumber>(std::uint32_t{3000000000U}), Variant::TypeInt64,
       3000000000.0},
      {"unsigned 64-bit of 2^63", std::make_shared<NSNumber>(std::uint64_t{1} << 63), Variant::TypeDouble,
       9223372036854775808.0},
      {"largest unsigned 64-bit", std::make_shared<NSNumber>(std::numeric_limits<std::uint64_t>::max()), Variant::TypeDouble,
       18446744073709551615.0},
  };
  for (const Case& c : cases) {
    const Variant value = c.number->VariantValue();
    EXPECT_EQ(value.Type(), c.type) << c.what << " (type code " << c.number->GetObjcType() << ")";
    EXPECT_EQ(value.DoubleValue(), c.value) << c.what;
  }
  // A wrapper of nil has an empty type code, and its Variant is a 64-bit zero rather than an
  // error.
  NSNumber unset(nullptr, false);
  EXPECT_EQ(unset.GetObjcType(), "");
  EXPECT_EQ(unset.VariantValue().Type(), Variant::TypeInt64);
  EXPECT_EQ(unset.VariantValue().Int64Value(), 0);
}

TEST(NSNumber, BytesWithATypeAreCheckedAgainstTheBlock) {
  objc::AutoreleasePool pool;
  // The code "q" stands for a signed 64-bit integer, which fills this block exactly. The value
  // needs more than 32 bits, so a read that was too short would change it.
  auto block = std::make_shared<MemoryBlock>(8);
  block->Int64Value(0, -123456789012);
  EXPECT_EQ(NSNumber(block, "q").Int64Value(), -123456789012);
  EXPECT_EQ(NSNumber::CreateWithBytes(block, "q")->Int64Value(), -123456789012);

  // Two bytes cannot supply the eight that "q" or "d" call for, and the rectangle of four doubles
  // would need 32 bytes from a block of 8. All three are refused with an exception.
  auto small = std::make_shared<MemoryBlock>(2);
  EXPECT_THROW(NSNumber(small, "q"), InvalidArgumentException);
  EXPECT_THROW(NSNumber::CreateWithBytes(small, "d"), InvalidArgumentException);
  EXPECT_THROW(NSNumber(block, "{CGRect=dddd}"), InvalidArgumentException);
  // The two ways in differ on a null block: the constructor throws, since it has no other way to
  // report failure, while the factory returns null.
  EXPECT_THROW(NSNumber(std::shared_ptr<MemoryBlock>(), "q"), NilObjectException);
  EXPECT_EQ(NSNumber::CreateWithBytes(nullptr, "q"), nullptr);
}

TEST(NSNumber, ComparisonIsNumericAndAbsentArgumentsFallBackToTheReference) {
  objc::AutoreleasePool pool;
  auto two = std::make_shared<NSNumber>(std::int64_t{2});
  auto ten = std::make_shared<NSNumber>(std::int64_t{10});
  EXPECT_LT(two->Operator_Compare(ten), 0);
  EXPECT_GT(ten->Operator_Compare(two), 0);
  // An integer 2 and a double 2.0 compare equal, so the stored type plays no part in the result.
  EXPECT_EQ(two->Operator_Compare(std::make_shared<NSNumber>(2.0)), 0);
  EXPECT_EQ(two->Compare(ten), -1);
  // With no number to compare against, the answer is the receiver's own native pointer as a 64-bit
  // integer, not a fixed sign. A null argument and a wrapper of nil are treated alike.
  const auto self = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(two->Id()));
  EXPECT_EQ(two->Operator_Compare(nullptr), self);
  EXPECT_EQ(two->Operator_Compare(std::make_shared<NSNumber>(nullptr, false)), self);
  EXPECT_EQ(std::make_shared<NSNumber>(2.5)->Description1(nullptr), "2.5");
}

TEST(NSNull, EveryWrapperHoldsTheOneNullObjectAndAnswersItself) {
  objc::AutoreleasePool pool;
  auto first = std::make_shared<NSNull>();
  auto second = std::make_shared<NSNull>();
  ASSERT_NE(first->Id(), nullptr);
  // Two separate wrappers compare equal because they hold the same native object.
  EXPECT_EQ(first->Operator_Compare(second.get()), 0);
  const Variant value = first->VariantValue();
  EXPECT_EQ(value.Type(), Variant::TypeObject);
  // The Variant gives back the same C++ wrapper it was asked from, not a second wrapper of the
  // same native object.
  EXPECT_EQ(value.As<NSNull>(), first);
}

}  // namespace

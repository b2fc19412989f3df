/*
 * Checks what a Variant reports as its type, how it converts to other kinds, and how two of them
 * compare. Values of several kinds are wrapped, then read through the typed accessors or compared
 * with == and Compare. Conversions from text read a leading number, while objects refuse
 * conversions that have no meaning by raising TypeMismatchException. Equality and ordering partly
 * convert too, so text and numbers can be equal.
 */
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/Variant.h"

#include <gtest/gtest.h>

namespace {

TEST(Variant, TypeCodesOfEveryKind) {
  auto array = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {1, "x"}});
  struct Case {
    Variant value;
    int type;
  };
  // A null object pointer has the type code 0, the same as an empty Variant, not the 9 of an
  // object. An array adds the code of its elements to 8192, here 12.
  const Case cases[] = {
      {Variant(), 0},
      {Variant(std::int32_t{5}), 2},
      {Variant(std::int64_t{5}), 3},
      {Variant(2.5), 5},
      {Variant(std::make_shared<Date>()), 7},
      {Variant("text"), 8},
      {Variant(std::make_shared<Dictionary>()), 9},
      {Variant(true), 11},
      {Variant(Color::FromHex(0xFF0000)), 16},
      {Variant(array), 8192 + 12},
      {Variant(std::shared_ptr<Dictionary>()), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VarType(c.value), c.type) << c.type;
}

TEST(Variant, ConvertsBetweenKinds) {
  EXPECT_EQ(Variant("42 apples").IntegerValue(), 42);
  EXPECT_DOUBLE_EQ(Variant("-1.5").DoubleValue(), -1.5);
  EXPECT_EQ(Variant(-3.7).Int64Value(), -3);
  // A number too large for 32 bits is held at the largest value instead of wrapping.
  EXPECT_EQ(Variant(1e30).IntegerValue(), 2147483647);
  EXPECT_EQ(Variant(std::int64_t{1} << 40).Int64Value(), std::int64_t{1} << 40);
  // 2^53 + 1 must be read as an integer: going through a double would give 9007199254740992.
  // Fractions are cut off and exponents still count, as the next cases show.
  EXPECT_EQ(Variant("9007199254740993").Int64Value(), 9007199254740993);  // beyond a Double's precision
  EXPECT_EQ(Variant(" -42kg").Int64Value(), -42);
  EXPECT_EQ(Variant("12.9").Int64Value(), 12);
  EXPECT_EQ(Variant("1e3").Int64Value(), 1000);
  EXPECT_EQ(Variant(2.5).StringValue(), "2.5");
  EXPECT_EQ(Variant(std::int64_t{-7}).StringValue(), "-7");
  EXPECT_EQ(Variant(true).StringValue(), "True");
  EXPECT_EQ(Variant().StringValue(), "");
  EXPECT_EQ(Variant(Color::FromHex(0xFF8000)).StringValue(), "&h00FF8000");
  EXPECT_EQ(Variant(0xFF0000).ColorValue(), Color::FromHex(0xFF0000));
  // The offset of two hours is not part of the text; the date's own clock time is written.
  EXPECT_EQ(Variant(std::make_shared<Date>(2017, 5, 1, 9, 4, 5, 2.0)).StringValue(), "2017-05-01 09:04:05");
  EXPECT_TRUE(Variant("TRUE").BooleanValue());
  EXPECT_TRUE(Variant("1").BooleanValue());
  EXPECT_FALSE(Variant("no").BooleanValue());
  EXPECT_FALSE(Variant(0.0).BooleanValue());
  EXPECT_EQ(Variant(true).IntegerValue(), 1);
}

TEST(Variant, MeaninglessConversionsRaiseTypeMismatch) {
  const Variant object(std::make_shared<Dictionary>());
  EXPECT_THROW(object.DoubleValue(), TypeMismatchException);
  EXPECT_THROW(object.StringValue(), TypeMismatchException);
  EXPECT_THROW(object.BooleanValue(), TypeMismatchException);
  EXPECT_THROW(Variant("x").ObjectValue(), TypeMismatchException);
  EXPECT_THROW(object.DateValue(), TypeMismatchException);
  // An empty Variant gives a null object and does not raise, unlike text. As gives null for an
  // object of another class, so it can be used to test the class.
  EXPECT_EQ(Variant().ObjectValue(), nullptr);
  EXPECT_EQ(object.As<Date>(), nullptr);
  EXPECT_NE(object.As<Dictionary>(), nullptr);
}

TEST(Variant, ComparesByTheFrameworkRules) {
  EXPECT_TRUE(Variant("Äpfel") == Variant("äPFEL"));
  EXPECT_FALSE(Variant("Äpfel") == Variant("Apfel"));
  EXPECT_TRUE(Variant(5) == Variant(5.0));
  EXPECT_TRUE(Variant(std::int64_t{5}) == Variant(5));
  // Text beside a number is compared by its numeric value: "1.5" equals 1.5 but not 1, so the
  // number's kind does not truncate the text.
  EXPECT_TRUE(Variant("5") == Variant(5));
  EXPECT_TRUE(Variant("1.5") == Variant(1.5));
  EXPECT_FALSE(Variant("1.5") == Variant(1));
  EXPECT_TRUE(Variant() == Variant(std::shared_ptr<Dictionary>()));
  // Empty equals a null object but not the number 0.
  EXPECT_FALSE(Variant() == Variant(0));
  EXPECT_EQ(Variant("b").Compare(Variant("A")), 1);
  EXPECT_EQ(Variant(2).Compare(Variant(10)), -1);
  // The two differ by one beyond 2^53, where doubles would make them equal, so integers must be
  // compared as integers.
  EXPECT_EQ(Variant(std::int64_t{9007199254740993}).Compare(Variant(std::int64_t{9007199254740992})), 1);

  auto one = std::make_shared<Dictionary>(), other = std::make_shared<Dictionary>();
  EXPECT_TRUE(Variant(one) == Variant(one));
  EXPECT_FALSE(Variant(one) == Variant(other));
  // Objects are equal by identity, even when both are empty, and have no order, so Compare raises.
  EXPECT_THROW(Variant(one).Compare(Variant(other)), TypeMismatchException);

  // Dates compare by moment, whatever their offsets.
  const Variant noonInBerlin(std::make_shared<Date>(2017, 5, 1, 12, 0, 0, 2.0));
  const Variant tenUtc(std::make_shared<Date>(2017, 5, 1, 10, 0, 0, 0.0));
  EXPECT_TRUE(noonInBerlin == tenUtc);
  // 11:00 UTC is 13:00 at an offset of two hours, an hour after noon there, hence 1.
  EXPECT_EQ(Variant(std::make_shared<Date>(2017, 5, 1, 11, 0, 0, 0.0)).Compare(noonInBerlin), 1);
}

}  // namespace

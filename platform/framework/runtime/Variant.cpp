/*
 * Each conversion looks at the alternative held in value_ and either maps it or raises through
 * mismatch. DoubleValue is the general way to a number; the integer conversions first take the
 * cases a double would round and then fall back on it. Compare sorts both values into a Kind,
 * which selects the rule, and reads them through the same conversions. Equality builds on Compare
 * and takes its type mismatch as unequal.
 */
#include "platform/framework/runtime/Variant.h"

#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Joins the lambdas into one callable for std::visit; the using declaration puts their call
// operators into one overload set, without which the call would be ambiguous.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Widening before the shift keeps an alpha of 128 or more out of the sign bit of an int. Alpha 0,
// red 255, green 128 and blue 0 give 0x00FF8000.
std::uint32_t packed(Color c) {
  return static_cast<std::uint32_t>(c.Alpha) << 24 | static_cast<std::uint32_t>(c.Red) << 16 |
         static_cast<std::uint32_t>(c.Green) << 8 | c.Blue;
}

template <class Integer>
Integer truncated(double value) {
  if (std::isnan(value)) return 0;
  // Both limits are tested before the cast, which is undefined for a double outside the range. The
  // largest 64-bit integer rounds up to 2^63 as a double, so >= is needed to catch that value too.
  if (value <= static_cast<double>(std::numeric_limits<Integer>::min())) return std::numeric_limits<Integer>::min();
  if (value >= static_cast<double>(std::numeric_limits<Integer>::max())) return std::numeric_limits<Integer>::max();
  return static_cast<Integer>(value);
}

// The leading whole number of a text exactly, when it is one that fits 64 bits.
bool exactInteger(const std::string& text, std::int64_t& value) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return false;
  // from_chars takes a minus sign but no plus sign, so a plus is stepped over.
  const char* first = text.data() + start + (text[start] == '+');
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // A fraction or exponent is left to Val, as "1e3" means 1000 and not 1. Other trailing
  // characters are ignored, so "12abc" gives 12. A number too large for 64 bits reports an error
  // here, and the caller then gets the clamped double.
  return error == std::errc() && (end == last || (*end != '.' && *end != 'e' && *end != 'E'));
}

[[noreturn]] void mismatch(const char* wanted) {
  throw TypeMismatchException(std::string("Type mismatch: the value cannot be converted to ") + wanted);
}

// Comparable rank of a kind: numbers and Booleans compare as numbers, text as text.
enum class Kind { Nil, Number, Boolean, Text, Color, Date, Object, Array };

Kind kindOf(const Variant& v) {
  switch (v.Type()) {
    case Variant::TypeNil: return Kind::Nil;
    case Variant::TypeInt32:
    case Variant::TypeInt64:
    case Variant::TypeDouble: return Kind::Number;
    case Variant::TypeBoolean: return Kind::Boolean;
    case Variant::TypeString: return Kind::Text;
    case Variant::TypeColor: return Kind::Color;
    case Variant::TypeDate: return Kind::Date;
    case Variant::TypeObject: return Kind::Object;
    // An array's code is TypeArray plus its element code, such as 8200 for text, so it matches
    // none of the cases above.
    default: return Kind::Array;
  }
}

template <class T>
int order(const T& a, const T& b) {
  return (a > b) - (a < b);
}

int compareNumbers(const Variant& a, const Variant& b) {
  const auto integral = [](const Variant& v) { return v.Type() != Variant::TypeDouble && v.Type() != Variant::TypeString; };
  // Integers and Booleans compare as 64-bit integers, because a double cannot tell
  // 9007199254740993 from 9007199254740992. One Double or text operand makes both sides doubles.
  if (integral(a) && integral(b)) return order(a.Int64Value(), b.Int64Value());
  return order(a.DoubleValue(), b.DoubleValue());
}

}  // namespace

int Variant::Type() const {
  // A date is stored as a plain object reference, so only the dynamic cast tells it from other
  // objects.
  return std::visit(Overloaded{[](std::monostate) { return TypeNil; }, [](bool) { return TypeBoolean; },
                               [](std::int32_t) { return TypeInt32; }, [](std::int64_t) { return TypeInt64; },
                               [](double) { return TypeDouble; }, [](const std::string&) { return TypeString; },
                               [](Color) { return TypeColor; },
                               [](const std::shared_ptr<Object>& o) { return dynamic_cast<const Date*>(o.get()) ? TypeDate : TypeObject; },
                               [](const std::shared_ptr<VariantArray>& a) { return TypeArray + a->ElementType; }},
                    value_);
}

bool Variant::IsNumeric() const {
  const int type = Type();
  return type == TypeInt32 || type == TypeInt64 || type == TypeDouble;
}

double Variant::DoubleValue() const {
  // std::visit needs the same result type from each lambda, so the array case, which only raises,
  // has to name double itself.
  return std::visit(Overloaded{[](std::monostate) { return 0.0; }, [](bool b) { return b ? 1.0 : 0.0; },
                               [](std::int32_t i) { return static_cast<double>(i); },
                               [](std::int64_t i) { return static_cast<double>(i); }, [](double d) { return d; },
                               [](const std::string& s) { return Val(s); },
                               [](Color c) { return static_cast<double>(packed(c)); },
                               [](const std::shared_ptr<Object>& o) {
                                 if (auto date = dynamic_cast<const Date*>(o.get())) return date->TotalSeconds();
                                 mismatch("a number");
                               },
                               [](const std::shared_ptr<VariantArray>&) -> double { mismatch("a number"); }},
                    value_);
}

std::int64_t Variant::Int64Value() const {
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
  std::int64_t exact = 0;
  // Exact reading comes first to save digits beyond 2^53: "9007199254740993" would lose its last
  // digit as a double.
  if (const auto* s = std::get_if<std::string>(&value_); s && exactInteger(*s, exact)) return exact;
  return truncated<std::int64_t>(DoubleValue());
}

std::int32_t Variant::IntegerValue() const {
  if (const auto* i = std::get_if<std::int32_t>(&value_)) return *i;
  // An Int64 keeps its low 32 bits, so 4294967297 gives 1, whereas a Double or a text of that
  // value is clamped to the largest Int32.
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<std::int32_t>(*i);
  return truncated<std::int32_t>(DoubleValue());
}

bool Variant::BooleanValue() const {
  if (const auto* b = std::get_if<bool>(&value_)) return *b;
  // " TRUE " is true after trimming and "0.5" because it is not zero; "yes" reads as 0 and is
  // false.
  if (const auto* s = std::get_if<std::string>(&value_)) return StrComp(Trim(*s), "true") == 0 || Val(*s) != 0;
  if (IsNull()) return false;
  if (IsNumeric()) return DoubleValue() != 0;
  mismatch("a Boolean");
}

std::string Variant::StringValue() const {
  return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                               [](bool b) { return std::string(b ? "True" : "False"); },
                               [](std::int32_t i) { return Str(i); }, [](std::int64_t i) { return Str(i); },
                               [](double d) { return Str(d); }, [](const std::string& s) { return s; },
                               [](Color c) {
                                 char buffer[16];
                                 // The prefix, eight digits and the terminator take 11 of the 16
                                 // bytes.
                                 std::snprintf(buffer, sizeof buffer, "&h%08X", packed(c));
                                 return std::string(buffer);
                               },
                               [](const std::shared_ptr<Object>& o) {
                                 if (auto date = dynamic_cast<const Date*>(o.get())) return date->SQLDateTime();
                                 mismatch("text");
                               },
                               [](const std::shared_ptr<VariantArray>&) -> std::string { mismatch("text"); }},
                    value_);
}

Color Variant::ColorValue() const {
  if (const auto* c = std::get_if<Color>(&value_)) return *c;
  // Nil and Booleans raise here as well, although they convert to numbers elsewhere.
  if (!IsNumeric() && Type() != TypeString) mismatch("a colour");
  // The reverse of packed: the low 32 bits are split into bytes. "&h00FF8000" reads as 16744448
  // and gives red 255, green 128, blue 0 and alpha 0.
  const auto v = static_cast<std::uint32_t>(Int64Value());
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
          static_cast<std::uint8_t>(v >> 24)};
}

std::shared_ptr<Object> Variant::ObjectValue() const {
  if (IsNull()) return nullptr;
  if (const auto* o = std::get_if<std::shared_ptr<Object>>(&value_)) return *o;
  mismatch("an object");
}

std::shared_ptr<Date> Variant::DateValue() const {
  if (IsNull()) return nullptr;
  // As goes through ObjectValue, so text or a number already raises there; the mismatch below is
  // for objects that are no dates.
  if (auto date = As<Date>()) return date;
  mismatch("a date");
}

std::shared_ptr<VariantArray> Variant::ArrayValue() const {
  if (IsNull()) return nullptr;
  // The caller shares the array with this variant, so a change to its Items shows in both.
  if (const auto* a = std::get_if<std::shared_ptr<VariantArray>>(&value_)) return *a;
  mismatch("an array");
}

int Variant::Compare(const Variant& other) const {
  const Kind a = kindOf(*this), b = kindOf(other);
  const auto numeric = [](Kind k) { return k == Kind::Number || k == Kind::Text; };
  // Must come before the numeric rule, which accepts text too. "10" sorts before "9" as text, but
  // "10" against the number 9 compares as 10 and is greater.
  if (a == Kind::Text && b == Kind::Text) return StrComp(StringValue(), other.StringValue());
  // A Boolean has an order only with another Boolean; against a number it falls through to the
  // exception.
  if ((a == Kind::Boolean && b == Kind::Boolean) || (numeric(a) && numeric(b))) return compareNumbers(*this, other);
  if (a == Kind::Nil && b == Kind::Nil) return 0;
  if (a == Kind::Color && b == Kind::Color) return order(packed(ColorValue()), packed(other.ColorValue()));
  if (a == Kind::Date && b == Kind::Date) return DateValue()->Compare(*other.DateValue());
  throw TypeMismatchException("Type mismatch: the values cannot be compared");
}

bool operator==(const Variant& a, const Variant& b) {
  const Kind ka = kindOf(a), kb = kindOf(b);
  // These kinds have no order and Compare would raise, so the references themselves are compared.
  // Dates are a kind of their own and go on to Compare, where two separate objects of the same
  // moment can be equal.
  if ((ka == Kind::Object || ka == Kind::Array) && ka == kb) return a.value_ == b.value_;
  try {
    return a.Compare(b) == 0;
  } catch (const TypeMismatchException&) {
    // Kinds without a common rule are unequal, not an error: 1 == True and Nil == 0 are both
    // false.
    return false;
  }
}

// The framework's variant: one value of any of the framework's kinds, with its type code,
// conversions between kinds and the framework's comparison rules.
//
// Conversions:
// - Text to number reads the leading decimal number as Val does ("12abc" is 12, "abc" is 0).
// - A Double becomes an integer truncated toward zero, clamped to the integer's range.
// - A number becomes text as Str writes it; a Boolean as "True" or "False"; a Date as its
//   SQLDateTime; a Color as "&hAARRGGBB"; Nil as "".
// - Text is true when it reads "True" (letter case ignored) or starts with a non-zero number.
// - A Color as a number is &hAARRGGBB; a Date as a number is its TotalSeconds.
// Conversions that have no meaning (an object to a number, text to an object) raise
// TypeMismatchException.
#pragma once

#include "platform/framework/runtime/Color.h"
#include "platform/framework/runtime/Object.h"

#include <cstdint>
#include <concepts>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class Date;
class Variant;

// An array of values, a reference type like every framework array. ElementType is the type
// code of the elements (Variant::TypeVariant for an array of variants).
struct VariantArray {
  int ElementType;
  std::vector<Variant> Items;
};

class Variant {
 public:
  static constexpr int TypeNil = 0;
  static constexpr int TypeInt32 = 2;
  static constexpr int TypeInt64 = 3;
  static constexpr int TypeDouble = 5;
  static constexpr int TypeDate = 7;
  static constexpr int TypeString = 8;
  static constexpr int TypeObject = 9;
  static constexpr int TypeBoolean = 11;
  static constexpr int TypeVariant = 12;
  static constexpr int TypeColor = 16;
  static constexpr int TypeArray = 8192;

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool value) : value_(value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  Variant(T value) {
    if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>))
      value_ = static_cast<std::int32_t>(value);
    else
      value_ = static_cast<std::int64_t>(value);
  }
  Variant(double value) : value_(value) {}
  Variant(const char* text) : value_(std::string(text)) {}
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(Color color) : value_(color) {}
  template <std::derived_from<Object> T>
  Variant(std::shared_ptr<T> object) : value_(held(std::shared_ptr<Object>(std::move(object)))) {}
  Variant(std::shared_ptr<VariantArray> array) : value_(held(std::move(array))) {}

  // The type code; an array answers TypeArray plus the type code of its elements.
  int Type() const;
  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsArray() const { return std::holds_alternative<std::shared_ptr<VariantArray>>(value_); }
  // The text held, without a conversion or a copy; nullptr when the value is no text.
  const std::string* HeldText() const { return std::get_if<std::string>(&value_); }
  // Int32, Int64 or Double.
  bool IsNumeric() const;

  bool BooleanValue() const;
  std::int32_t IntegerValue() const;
  std::int64_t Int64Value() const;
  double DoubleValue() const;
  std::string StringValue() const;
  Color ColorValue() const;
  // Nil when the value holds no object.
  std::shared_ptr<Object> ObjectValue() const;
  std::shared_ptr<Date> DateValue() const;
  std::shared_ptr<VariantArray> ArrayValue() const;
  // The object as the given class, or nullptr when it is none.
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(ObjectValue());
  }

  // The framework's comparison: numbers (and Booleans among themselves) by value, text with
  // text case-insensitively, text with a number as numbers, dates by moment, colours by
  // value, objects and arrays by identity. Raises TypeMismatchException for values that
  // have no order (objects other than dates, arrays, mixed kinds without a rule).
  int Compare(const Variant& other) const;
  // Equality by the same rules; values without an order are equal only when identical.
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, Color,
                               std::shared_ptr<Object>, std::shared_ptr<VariantArray>>;
  // A null reference is held as Nil.
  template <class Pointer>
  static Storage held(Pointer pointer) {
    if (!pointer) return std::monostate();
    return Storage(std::move(pointer));
  }

  Storage value_;
};

// The framework's free function for the type code of a value.
inline int VarType(const Variant& value) { return value.Type(); }

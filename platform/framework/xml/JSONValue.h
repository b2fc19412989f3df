// One value of a JSON item: null, a Boolean, an integer, a real, a text or a nested item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class JSONItem;

class JSONValue {
 public:
  enum class Kind { Null, Boolean, Integer, Double, String, Item };

  JSONValue() = default;
  JSONValue(bool value) : value_(value) {}
  JSONValue(int value) : value_(std::int64_t{value}) {}
  JSONValue(std::int64_t value) : value_(value) {}
  JSONValue(double value) : value_(value) {}
  JSONValue(std::string value) : value_(std::move(value)) {}
  JSONValue(const char* value) : value_(std::string(value)) {}
  JSONValue(std::shared_ptr<JSONItem> item);

  Kind Type() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return Type() == Kind::Null; }
  // Each raises TypeMismatchException for a value of another kind; numbers convert to each other
  // (a real to an integer by truncation toward zero, out of range: TypeMismatchException).
  bool BooleanValue() const;
  std::int64_t IntegerValue() const;
  double DoubleValue() const;
  const std::string& StringValue() const&;
  // The text taken out of a value that is going away.
  std::string StringValue() &&;
  const std::shared_ptr<JSONItem>& ItemValue() const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<JSONItem>> value_;
};

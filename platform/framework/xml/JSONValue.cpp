#include "platform/framework/xml/JSONValue.h"

#include "platform/framework/runtime/Exceptions.h"

#include <cmath>

namespace {

[[noreturn]] void mismatch(const char* wanted) { throw TypeMismatchException(std::string("The JSON value is not ") + wanted); }

}  // namespace

JSONValue::JSONValue(std::shared_ptr<JSONItem> item) {
  if (item != nullptr) value_ = std::move(item);
}

bool JSONValue::BooleanValue() const {
  if (const bool* value = std::get_if<bool>(&value_)) return *value;
  mismatch("a Boolean");
}

std::int64_t JSONValue::IntegerValue() const {
  if (const std::int64_t* value = std::get_if<std::int64_t>(&value_)) return *value;
  if (const double* value = std::get_if<double>(&value_)) {
    double whole = std::trunc(*value);
    if (whole >= -9223372036854775808.0 && whole < 9223372036854775808.0) return static_cast<std::int64_t>(whole);
  }
  mismatch("an integer");
}

double JSONValue::DoubleValue() const {
  if (const double* value = std::get_if<double>(&value_)) return *value;
  if (const std::int64_t* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
  mismatch("a number");
}

const std::string& JSONValue::StringValue() const& {
  if (const std::string* value = std::get_if<std::string>(&value_)) return *value;
  mismatch("a text");
}

std::string JSONValue::StringValue() && {
  if (std::string* value = std::get_if<std::string>(&value_)) return std::move(*value);
  mismatch("a text");
}

const std::shared_ptr<JSONItem>& JSONValue::ItemValue() const {
  if (const auto* value = std::get_if<std::shared_ptr<JSONItem>>(&value_)) return *value;
  mismatch("an object or array");
}

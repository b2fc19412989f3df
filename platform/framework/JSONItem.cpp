/*
 * Turns JSON text into a tree of items and back, with nlohmann's ordered_json as the step between.
 * Load parses the text and JSONConversion fills the item from the result; ToString goes the other
 * way. An item is an array or an object as isArray_ says, and the accessors check that before
 * touching elements_ or members_. SetValue and Append refuse cycles, because the recursive walks
 * over the tree end only at its leaves.
 */
#include "platform/framework/JSONItem.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// Bounds the nesting of parsed text, since value and fill call each other once per level and use
// stack for it.
constexpr int kMaximumDepth = 512;

// Empty text counts as blank too, because all_of is true for an empty range.
bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

// value and fill build items from the parsed tree, and the two json overloads build that tree from
// items; each pair recurses through the other.
struct JSONConversion {
  static JSONValue value(const Json& json) {
    switch (json.type()) {
      case Json::value_t::boolean: return json.get<bool>();
      case Json::value_t::number_integer: return json.get<std::int64_t>();
      // The parser gives non-negative integers as unsigned. Up to 9223372036854775807 they fit an
      // Int64; 9223372036854775808 and above become doubles, which keep only about 16 digits.
      case Json::value_t::number_unsigned: {
        auto number = json.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
          return static_cast<std::int64_t>(number);
        return static_cast<double>(number);
      }
      case Json::value_t::number_float: return json.get<double>();
      case Json::value_t::string: return json.get<std::string>();
      case Json::value_t::object:
      case Json::value_t::array: {
        auto item = std::make_shared<JSONItem>();
        fill(*item, json);
        return item;
      }
      default: return {};
    }
  }

  // Members are appended without a search, as ordered_json holds each name once:
  // {"a":1,"b":2,"a":3} arrives as a=3, b=2.
  static void fill(JSONItem& item, const Json& json) {
    item.isArray_ = json.is_array();
    item.members_.clear();
    item.elements_.clear();
    if (item.isArray_)
      for (const auto& element : json) item.elements_.push_back(value(element));
    else
      for (const auto& [name, member] : json.items()) item.members_.emplace_back(name, value(member));
  }

  static Json json(const JSONValue& value) {
    switch (value.Type()) {
      case JSONValue::Kind::Null: return nullptr;
      case JSONValue::Kind::Boolean: return value.BooleanValue();
      case JSONValue::Kind::Integer: return value.IntegerValue();
      case JSONValue::Kind::Double: return value.DoubleValue();
      case JSONValue::Kind::String: return value.StringValue();
      case JSONValue::Kind::Item: return json(*value.ItemValue());
    }
    return nullptr;
  }

  static Json json(const JSONItem& item) {
    // Starting from an explicit array or object makes an empty item come out as [] or {} and not
    // as null.
    Json result = item.isArray_ ? Json::array() : Json::object();
    if (item.isArray_)
      for (const auto& element : item.elements_) result.push_back(json(element));
    else
      for (const auto& [name, member] : item.members_) result[name] = json(member);
    return result;
  }
};

JSONItem::JSONItem(const std::string& text) { Load(text); }

// Blank text gives an empty object. Other text is parsed into a local value first, so when parsing
// or the check below it raises, the item keeps its old contents.
void JSONItem::Load(const std::string& text) {
  if (isBlank(text)) {
    JSONConversion::fill(*this, Json::object());
    return;
  }
  Json json;
  try {
    json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaximumDepth) throw JSONException("The JSON text is nested too deeply");
      return true;
    });
  } catch (const Json::exception& e) {
    // The parser quotes the bytes it stopped at, which may cut a character in half.
    throw JSONException(TextEncoding::UTF8.Decode(e.what(), true), e.id);
  }
  // A bare 5 or "x" is valid JSON, but an item has no form for it.
  if (!json.is_object() && !json.is_array()) throw JSONException("The JSON text is neither an object nor an array");
  JSONConversion::fill(*this, json);
}

int JSONItem::Count() const { return static_cast<int>(isArray_ ? elements_.size() : members_.size()); }

// Without this check a call for the wrong kind would just see an empty list, since only one of the
// two is filled.
void JSONItem::requireKind(bool array) const {
  if (isArray_ != array) throw TypeMismatchException(array ? "The JSON item is not an array" : "The JSON item is not an object");
}

bool JSONItem::HasName(const std::string& name) const {
  requireKind(false);
  return std::any_of(members_.begin(), members_.end(), [&](const auto& member) { return member.first == name; });
}

std::vector<std::string> JSONItem::Names() const {
  requireKind(false);
  std::vector<std::string> names;
  for (const auto& member : members_) names.push_back(member.first);
  return names;
}

JSONValue JSONItem::Value(const std::string& name) const {
  requireKind(false);
  for (const auto& member : members_)
    if (member.first == name) return member.second;
  throw KeyNotFoundException("The JSON object has no member \"" + name + "\"");
}

// The default stands in for an absent name only; a member that holds null is returned as it is. An
// array raises here as well, through HasName.
JSONValue JSONItem::Lookup(const std::string& name, const JSONValue& defaultValue) const {
  return HasName(name) ? Value(name) : defaultValue;
}

std::shared_ptr<JSONItem> JSONItem::Child(const std::string& name) const { return Value(name).ItemValue(); }

// The cycle check comes before any change, so a refused value leaves the item as it was. A present
// name keeps its position; a new one goes to the end.
void JSONItem::SetValue(const std::string& name, const JSONValue& value) {
  requireKind(false);
  refuseCycle(value);
  for (auto& member : members_)
    if (member.first == name) {
      member.second = value;
      return;
    }
  members_.emplace_back(name, value);
}

JSONValue JSONItem::ValueAt(int index) const {
  requireKind(true);
  // The test for negatives must come before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= Count()) throw OutOfBoundsException("JSON array index " + std::to_string(index) + " is out of bounds");
  return elements_[static_cast<std::size_t>(index)];
}

std::shared_ptr<JSONItem> JSONItem::ChildAt(int index) const { return ValueAt(index).ItemValue(); }

void JSONItem::Append(const JSONValue& value) {
  requireKind(true);
  refuseCycle(value);
  elements_.push_back(value);
}

// Searches depth first and compares addresses, so a separate item with equal contents does not
// count. An item holds itself.
bool JSONItem::holds(const JSONItem* item) const {
  if (this == item) return true;
  auto holdsItem = [item](const JSONValue& value) { return value.Type() == JSONValue::Kind::Item && value.ItemValue()->holds(item); };
  return std::any_of(elements_.begin(), elements_.end(), holdsItem) ||
         std::any_of(members_.begin(), members_.end(), [&](const auto& member) { return holdsItem(member.second); });
}

// If A holds B, appending A to B finds B inside A and raises. Putting one item under two different
// parents passes.
void JSONItem::refuseCycle(const JSONValue& value) const {
  if (value.Type() == JSONValue::Kind::Item && value.ItemValue()->holds(this))
    throw InvalidArgumentException("A JSON item cannot contain itself");
}

std::string JSONItem::ToString() const {
  // An indent of -1 writes everything on one line; 2 gives one member per line, two spaces deeper
  // per level. Bytes that are not valid UTF-8 are written as U+FFFD, where the default handler
  // would throw.
  return JSONConversion::json(*this).dump(compact_ ? -1 : indentSpacing_, ' ', false, Json::error_handler_t::replace);
}

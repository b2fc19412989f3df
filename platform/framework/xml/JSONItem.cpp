#include "platform/framework/xml/JSONItem.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>

using Json = nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaximumDepth = 512;

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

struct JSONConversion {
  using Members = std::vector<std::pair<std::string, JSONValue>>;

  static void reset(JSONItem& item, bool array) {
    item.isArray_ = array;
    item.members_.clear();
    item.elements_.clear();
  }

  static void append(JSONItem& array, JSONValue value) { array.elements_.push_back(std::move(value)); }

  // The object's members become those of `members` from `first` on, which leave it.
  static void takeMembers(JSONItem& object, Members& members, std::size_t first) {
    const auto begin = members.begin() + static_cast<std::ptrdiff_t>(first);
    object.members_.assign(std::make_move_iterator(begin), std::make_move_iterator(members.end()));
    members.erase(begin, members.end());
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
    Json result = item.isArray_ ? Json::array() : Json::object();
    if (item.isArray_)
      for (const auto& element : item.elements_) result.push_back(json(element));
    else
      for (const auto& [name, member] : item.members_) result[name] = json(member);
    return result;
  }
};

namespace {

// Builds the items from the parser's events, without a tree of the parser's own; the nesting limit
// applies to containers, names and values alike.
class Builder {
 public:
  explicit Builder(JSONItem& root) : root_(root) {}

  bool null() { return add(JSONValue()); }
  bool boolean(bool value) { return add(value); }
  bool number_integer(std::int64_t value) { return add(value); }
  bool number_unsigned(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return add(static_cast<std::int64_t>(value));
    return add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return add(value); }
  // A copy, not the parser's own text, whose room serves the next text.
  bool string(std::string& value) { return add(JSONValue(std::string(value))); }
  bool binary(Json::binary_t&) { return add(JSONValue()); }
  bool start_object(std::size_t) { return open(false); }
  bool start_array(std::size_t) { return open(true); }
  bool key(std::string& name) {
    limitDepth();
    name_ = name;
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  // The parser quotes the bytes it stopped at, which may cut a character in half.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JSONException(TextEncoding::UTF8.Decode(error.what(), true), error.id);
  }

 private:
  // An open object or array; an object's members gather at the end of members_ from firstMember
  // on until it closes, and take their room in it once.
  struct Open {
    JSONItem* item;
    std::size_t firstMember;
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> names;
  };
  static constexpr std::ptrdiff_t kSearchedInOrder = 16;

  void limitDepth() const {
    if (open_.size() > kMaximumDepth) throw JSONException("The JSON text is nested too deeply");
  }

  // Adds to the innermost open array, or to the innermost open object under the last name; a name
  // met again in one object replaces its value in place.
  bool add(JSONValue value) {
    if (open_.empty()) throw JSONException("The JSON text is neither an object nor an array");
    limitDepth();
    if (open_.back().item->IsArray()) {
      JSONConversion::append(*open_.back().item, std::move(value));
      return true;
    }
    if (auto same = sameName(open_.back()); same != members_.end())
      same->second = std::move(value);
    else
      members_.emplace_back(std::move(name_), std::move(value));
    return true;
  }

  // The member of the innermost object named name_, or the end. A small object is searched in
  // order; a large one indexes its names, so an object of very many members is read in linear time.
  JSONConversion::Members::iterator sameName(Open& innermost) {
    const auto first = members_.begin() + static_cast<std::ptrdiff_t>(innermost.firstMember);
    if (!innermost.names && members_.end() - first > kSearchedInOrder) {
      innermost.names = std::make_unique<std::unordered_map<std::string, std::size_t>>();
      for (auto member = first; member != members_.end(); ++member)
        innermost.names->emplace(member->first, static_cast<std::size_t>(member - members_.begin()));
    }
    if (!innermost.names)
      return std::find_if(first, members_.end(), [this](const auto& member) { return member.first == name_; });
    const auto [at, added] = innermost.names->emplace(name_, members_.size());
    return added ? members_.end() : members_.begin() + static_cast<std::ptrdiff_t>(at->second);
  }

  bool open(bool array) {
    limitDepth();
    if (open_.empty()) {
      JSONConversion::reset(root_, array);
      open_.push_back({&root_, members_.size(), nullptr});
      return true;
    }
    auto item = std::make_shared<JSONItem>();
    JSONConversion::reset(*item, array);
    JSONItem* opened = item.get();
    add(std::move(item));
    open_.push_back({opened, members_.size(), nullptr});
    return true;
  }

  bool close() {
    const Open closed = std::move(open_.back());
    open_.pop_back();
    if (!closed.item->IsArray()) JSONConversion::takeMembers(*closed.item, members_, closed.firstMember);
    return true;
  }

  JSONItem& root_;
  std::vector<Open> open_;
  JSONConversion::Members members_;
  std::string name_;
};

}  // namespace

JSONItem::JSONItem(std::string_view text) { Load(text); }

void JSONItem::Load(std::string_view text) {
  if (isBlank(text)) {
    JSONConversion::reset(*this, false);
    return;
  }
  JSONItem loaded;
  Builder builder(loaded);
  Json::sax_parse(text, &builder);
  isArray_ = loaded.isArray_;
  members_ = std::move(loaded.members_);
  elements_ = std::move(loaded.elements_);
}

int JSONItem::Count() const { return static_cast<int>(isArray_ ? elements_.size() : members_.size()); }

void JSONItem::requireKind(bool array) const {
  if (isArray_ != array) throw TypeMismatchException(array ? "The JSON item is not an array" : "The JSON item is not an object");
}

bool JSONItem::HasName(const std::string& name) const { return Find(name) != nullptr; }

const JSONValue* JSONItem::Find(std::string_view name) const {
  requireKind(false);
  for (const auto& member : members_)
    if (member.first == name) return &member.second;
  return nullptr;
}

JSONValue* JSONItem::Find(std::string_view name) { return const_cast<JSONValue*>(std::as_const(*this).Find(name)); }

std::vector<std::string> JSONItem::Names() const {
  requireKind(false);
  std::vector<std::string> names;
  for (const auto& member : members_) names.push_back(member.first);
  return names;
}

JSONValue JSONItem::Value(const std::string& name) const {
  if (const JSONValue* value = Find(name)) return *value;
  throw KeyNotFoundException("The JSON object has no member \"" + name + "\"");
}

JSONValue JSONItem::Lookup(const std::string& name, const JSONValue& defaultValue) const {
  const JSONValue* value = Find(name);
  return value ? *value : defaultValue;
}

std::shared_ptr<JSONItem> JSONItem::Child(const std::string& name) const { return Value(name).ItemValue(); }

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
  if (index < 0 || index >= Count()) throw OutOfBoundsException("JSON array index " + std::to_string(index) + " is out of bounds");
  return elements_[static_cast<std::size_t>(index)];
}

std::shared_ptr<JSONItem> JSONItem::ChildAt(int index) const { return ValueAt(index).ItemValue(); }

void JSONItem::Append(const JSONValue& value) {
  requireKind(true);
  refuseCycle(value);
  elements_.push_back(value);
}

bool JSONItem::holds(const JSONItem* item) const {
  if (this == item) return true;
  auto holdsItem = [item](const JSONValue& value) { return value.Type() == JSONValue::Kind::Item && value.ItemValue()->holds(item); };
  return std::any_of(elements_.begin(), elements_.end(), holdsItem) ||
         std::any_of(members_.begin(), members_.end(), [&](const auto& member) { return holdsItem(member.second); });
}

void JSONItem::refuseCycle(const JSONValue& value) const {
  if (value.Type() == JSONValue::Kind::Item && value.ItemValue()->holds(this))
    throw InvalidArgumentException("A JSON item cannot contain itself");
}

std::string JSONItem::ToString() const {
  return JSONConversion::json(*this).dump(compact_ ? -1 : indentSpacing_, ' ', false, Json::error_handler_t::replace);
}

#include "platform/framework/Dictionary.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Utf8.h"

#include <functional>

namespace {

[[noreturn]] void keyNotFound(const Variant& key) {
  std::string shown;
  try {
    shown = " \"" + key.StringValue() + "\"";
  } catch (const TypeMismatchException&) {
  }
  throw KeyNotFoundException("The key" + shown + " is not in the dictionary");
}

}  // namespace

std::size_t Dictionary::IdentityHash::operator()(const Identity& id) const {
  std::size_t h = std::hash<int>()(id.kind);
  h ^= std::hash<std::string>()(id.text) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<double>()(id.number) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<const void*>()(id.object) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

Dictionary::Identity Dictionary::identityOf(const Variant& key) {
  const int type = key.Type();
  if (type == Variant::TypeString) return {type, utf8::FoldedText(key.StringValue()), 0, nullptr};
  if (key.IsNumeric()) return {Variant::TypeDouble, {}, key.DoubleValue() + 0.0, nullptr};
  if (type == Variant::TypeBoolean || type == Variant::TypeColor) return {type, {}, key.DoubleValue(), nullptr};
  if (key.IsArray()) return {Variant::TypeArray, {}, 0, key.ArrayValue().get()};
  if (type == Variant::TypeNil) return {type, {}, 0, nullptr};
  return {Variant::TypeObject, {}, 0, key.ObjectValue().get()};
}

const Dictionary::Entry* Dictionary::find(const Variant& key) const {
  const auto found = index_.find(identityOf(key));
  return found == index_.end() ? nullptr : &entries_[found->second];
}

bool Dictionary::HasKey(const Variant& key) const { return find(key) != nullptr; }

Variant Dictionary::Value(const Variant& key) const {
  if (const Entry* entry = find(key)) return entry->value;
  keyNotFound(key);
}

void Dictionary::Value(const Variant& key, const Variant& value) {
  const auto [slot, added] = index_.try_emplace(identityOf(key), entries_.size());
  if (added) entries_.push_back({key, value});
  else entries_[slot->second].value = value;
}

Variant Dictionary::Lookup(const Variant& key, const Variant& defaultValue) const {
  const Entry* entry = find(key);
  return entry ? entry->value : defaultValue;
}

void Dictionary::Remove(const Variant& key) {
  const auto found = index_.find(identityOf(key));
  if (found == index_.end()) keyNotFound(key);
  const std::size_t position = found->second;
  index_.erase(found);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
  for (auto& [identity, at] : index_)
    if (at > position) --at;
}

void Dictionary::Clear() {
  entries_.clear();
  index_.clear();
}

Variant Dictionary::Key(std::int64_t index) const {
  if (index < 0 || index >= Count()) throw OutOfBoundsException("Index " + std::to_string(index) + " is out of bounds");
  return entries_[static_cast<std::size_t>(index)].key;
}

std::vector<Variant> Dictionary::Keys() const {
  std::vector<Variant> keys;
  keys.reserve(entries_.size());
  for (const Entry& entry : entries_) keys.push_back(entry.key);
  return keys;
}

std::vector<Variant> Dictionary::Values() const {
  std::vector<Variant> values;
  values.reserve(entries_.size());
  for (const Entry& entry : entries_) values.push_back(entry.value);
  return values;
}

std::shared_ptr<Dictionary> Dictionary::Clone() const {
  auto copy = std::make_shared<Dictionary>();
  copy->entries_ = entries_;
  copy->index_ = index_;
  return copy;
}

/*
 * Keeps entries in insertion order in a vector and finds them by a normalised identity of the key.
 * Small dictionaries are scanned; above kLinearLimit entries a hash index maps to vector
 * positions. The index is empty exactly while the count is within that limit, and each change to
 * the entries must keep its positions right.
 */
#include "platform/framework/Dictionary.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Utf8.h"

#include <functional>

namespace {

// A key without a string form is left out of the message, so the lookup failure is still what gets
// thrown.
[[noreturn]] void keyNotFound(const Variant& key) {
  std::string shown;
  try {
    shown = " \"" + key.StringValue() + "\"";
  } catch (const TypeMismatchException&) {
  }
  throw KeyNotFoundException("The key" + shown + " is not in the dictionary");
}

}  // namespace

// Identities that compare equal must hash alike, so only normalised fields are mixed in.
std::size_t Dictionary::hashOf(const Identity& id) {
  std::size_t h = std::hash<int>()(id.kind);
  h ^= std::hash<std::string>()(id.text) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<double>()(id.number) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<const void*>()(id.object) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

// Decides which keys count as the same. Strings are folded first, while arrays and objects go by
// address, so two arrays with equal contents are different keys.
Dictionary::Identity Dictionary::identityOf(const Variant& key) {
  const int type = key.Type();
  if (type == Variant::TypeString) {
    Identity identity{type, key.StringValue(), 0, nullptr};
    utf8::FoldText(identity.text);
    return identity;
  }
  // All numeric types share one kind, so integer 3 and double 3.0 are one key. Adding 0.0 turns
  // -0.0 into 0.0.
  if (key.IsNumeric()) return {Variant::TypeDouble, {}, key.DoubleValue() + 0.0, nullptr};
  // The type stays part of the identity, so a Boolean never matches a number of the same value.
  if (type == Variant::TypeBoolean || type == Variant::TypeColor) return {type, {}, key.DoubleValue(), nullptr};
  if (key.IsArray()) return {Variant::TypeArray, {}, 0, key.ArrayValue().get()};
  if (type == Variant::TypeNil) return {type, {}, 0, nullptr};
  return {Variant::TypeObject, {}, 0, key.ObjectValue().get()};
}

std::size_t Dictionary::find(const Identity& identity, std::size_t hash) const {
  auto same = [&](std::size_t at) { return entries_[at].hash == hash && entries_[at].identity == identity; };
  if (index_.empty()) {
    for (std::size_t at = 0; at < entries_.size(); ++at)
      if (same(at)) return at;
    return kAbsent;
  }
  // Different keys can share a hash, so each candidate is still compared in full.
  const auto [first, last] = index_.equal_range(hash);
  for (auto slot = first; slot != last; ++slot)
    if (same(slot->second)) return slot->second;
  return kAbsent;
}

void Dictionary::buildIndex() {
  index_.reserve(entries_.size());
  for (std::size_t at = 0; at < entries_.size(); ++at) index_.emplace(entries_[at].hash, at);
}

std::size_t Dictionary::positionOf(const Variant& key) const {
  const Identity identity = identityOf(key);
  return find(identity, hashOf(identity));
}

bool Dictionary::HasKey(const Variant& key) const { return positionOf(key) != kAbsent; }

Variant Dictionary::Value(const Variant& key) const {
  const std::size_t at = positionOf(key);
  if (at == kAbsent) keyNotFound(key);
  return entries_[at].value;
}

// Replacing a value keeps the entry's position and the key as first written, even if the new key
// is spelled differently but folds to the same text.
void Dictionary::Value(const Variant& key, Variant value) {
  Identity identity = identityOf(key);
  const std::size_t hash = hashOf(identity);
  if (const std::size_t at = find(identity, hash); at != kAbsent) {
    entries_[at].value = std::move(value);
    return;
  }
  if (entries_.empty()) entries_.reserve(4);
  // Filled in place: a whole entry moved in costs a second construction of each of its parts.
  Entry& entry = entries_.emplace_back();
  entry.key = key;
  entry.value = std::move(value);
  entry.identity = std::move(identity);
  entry.hash = hash;
  // Building the index covers the entry just added, so only an existing index needs the single
  // insertion.
  if (!index_.empty()) index_.emplace(hash, entries_.size() - 1);
  else if (entries_.size() > kLinearLimit) buildIndex();
}

Variant Dictionary::Lookup(const Variant& key, const Variant& defaultValue) const {
  const std::size_t at = positionOf(key);
  return at == kAbsent ? defaultValue : entries_[at].value;
}

void Dictionary::Remove(const Variant& key) {
  const std::size_t at = positionOf(key);
  if (at == kAbsent) keyNotFound(key);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  // Back within the limit, the index is dropped and lookups scan again.
  if (entries_.size() <= kLinearLimit) {
    index_.clear();
    return;
  }
  // Erasing moved later entries down one place, so their positions follow: after removing position
  // 2, position 5 becomes 4. This visits the whole index.
  for (auto slot = index_.begin(); slot != index_.end();) {
    if (slot->second == at) {
      slot = index_.erase(slot);
      continue;
    }
    if (slot->second > at) --slot->second;
    ++slot;
  }
}

void Dictionary::Clear() {
  entries_.clear();
  index_.clear();
}

// The index is a position in insertion order; negatives are refused before the cast to unsigned.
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
  // The index holds positions rather than addresses, so it fits the copied entries unchanged.
  copy->index_ = index_;
  return copy;
}

/*
 * Turns each key into an identity (a kind with a text, a number or a pointer) and hashes it, so
 * that keys meant to be equal meet whatever their form. Entries stay in one vector in the order
 * they were added, each with its hash. Up to kLinearLimit entries are searched in order; beyond
 * that a multimap from hash to position is built. While that index is in use, a change of
 * positions in the vector has to be repeated in it, and an empty index is the sign to search the
 * vector.
 */
#include "platform/framework/runtime/Dictionary.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/Utf8.h"

#include <cstdint>
#include <cstring>
#include <functional>

namespace {

// A key with no text form raises TypeMismatchException here; the message then simply leaves the
// key out.
[[noreturn]] void keyNotFound(const Variant& key) {
  std::string shown;
  try {
    shown = " \"" + key.StringValue() + "\"";
  } catch (const TypeMismatchException&) {
  }
  throw KeyNotFoundException("The key" + shown + " is not in the dictionary");
}

constexpr std::uint64_t kEachByte = 0x0101010101010101u;

// The eight bytes with those that are ASCII capitals made small.
std::uint64_t loweredASCII(std::uint64_t word) {
  // Dropping the top bits keeps a byte's sum at 0x7F + 0x3F = 0xBE or less, so no carry reaches
  // its neighbour.
  const std::uint64_t low = word & (0x7F * kEachByte);
  // A byte's top bit set where it is at least "A", and where it is past "Z".
  const std::uint64_t fromA = low + (0x80 - 'A') * kEachByte;
  // "Z" gives 0x5A + 0x25 = 0x7F, top bit clear; "[" gives 0x5B + 0x25 = 0x80, top bit set.
  const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kEachByte;
  // ~word rules out bytes that are not ASCII: 0xC1 without its top bit would pass for "A".
  const std::uint64_t capitals = fromA & ~pastZ & ~word & (0x80 * kEachByte);
  // 0x80 >> 2 is 0x20, the bit between the cases: 0x41 becomes 0x61.
  return word | (capitals >> 2);
}

bool isASCII(std::string_view text) {
  std::size_t at = 0;
  for (std::uint64_t word; at + 8 <= text.size(); at += 8) {
    std::memcpy(&word, text.data() + at, 8);
    if (word & (0x80 * kEachByte)) return false;
  }
  for (; at < text.size(); ++at)
    if (static_cast<unsigned char>(text[at]) >= 0x80) return false;
  return true;
}

}  // namespace

// Has to agree with same(): identities that compare equal must hash alike, so capitals are lowered
// here because ASCII text arrives unfolded.
std::size_t Dictionary::hashOf(const Identity& id) {
  if (id.kind != Variant::TypeString)
    return std::hash<double>()(id.number) ^ (std::hash<const void*>()(id.object) * 0x9e3779b97f4a7c15u) ^
           static_cast<std::size_t>(id.kind);
  // The bytes with ASCII capitals made small, eight at a time.
  std::uint64_t hash = 0xcbf29ce484222325u;
  const auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * 0x100000001b3u;
    hash ^= hash >> 29;
  };
  std::size_t at = 0;
  for (; at + 8 <= id.text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, id.text.data() + at, 8);
    mix(loweredASCII(word));
  }
  std::uint64_t rest = 0;
  std::memcpy(&rest, id.text.data() + at, id.text.size() - at);
  // The last 0 to 7 bytes are filled up with zeros; the length keeps a text apart from one that
  // really ends in zero bytes.
  mix(loweredASCII(rest) ^ id.text.size());
  return hash;
}

Dictionary::Identity Dictionary::identityOf(const Variant& key, std::string& folded) {
  if (const std::string* text = key.HeldText()) {
    // The identity only views the key's own text, so the key must outlive it.
    if (isASCII(*text)) return {Variant::TypeString, *text, 0, nullptr};
    folded = utf8::FoldedText(*text);
    return {Variant::TypeString, folded, 0, nullptr};
  }
  const int type = key.Type();
  // Numeric types share one kind, which makes an Int64 5 and 5.0 one key; adding 0.0 turns -0.0
  // into 0.0.
  if (key.IsNumeric()) return {Variant::TypeDouble, {}, key.DoubleValue() + 0.0, nullptr};
  // The kind is kept, so a boolean and a colour with the same number are different keys.
  if (type == Variant::TypeBoolean || type == Variant::TypeColor) return {type, {}, key.DoubleValue(), nullptr};
  // Arrays go by address: two arrays with equal elements are two keys.
  if (key.IsArray()) return {Variant::TypeArray, {}, 0, key.ArrayValue().get()};
  if (type == Variant::TypeNil) return {type, {}, 0, nullptr};
  return {Variant::TypeObject, {}, 0, key.ObjectValue().get()};
}

bool Dictionary::same(const Variant& key, const Identity& identity) {
  std::string folded;
  const Identity stored = identityOf(key, folded);
  if (stored.kind != identity.kind || stored.number != identity.number || stored.object != identity.object) return false;
  return ascii::same(stored.text, identity.text);
}

// The stored hash is compared first, which spares most entries the work of same(), where a text
// may be folded again.
std::size_t Dictionary::find(const Identity& identity, std::size_t hash) const {
  auto matches = [&](std::size_t at) { return entries_[at].hash == hash && same(entries_[at].key, identity); };
  if (index_.empty()) {
    for (std::size_t at = 0; at < entries_.size(); ++at)
      if (matches(at)) return at;
    return kAbsent;
  }
  // Different keys can share a hash, so the slots found are still compared by identity.
  const auto [first, last] = index_.equal_range(hash);
  for (auto slot = first; slot != last; ++slot)
    if (matches(slot->second)) return slot->second;
  return kAbsent;
}

// Expects an empty index; it adds a slot for each entry without looking for earlier ones.
void Dictionary::buildIndex() {
  index_.reserve(entries_.size());
  for (std::size_t at = 0; at < entries_.size(); ++at) index_.emplace(entries_[at].hash, at);
}

std::size_t Dictionary::positionOf(const Variant& key) const {
  std::string folded;
  const Identity identity = identityOf(key, folded);
  return find(identity, hashOf(identity));
}

bool Dictionary::HasKey(const Variant& key) const { return positionOf(key) != kAbsent; }

Variant Dictionary::Value(const Variant& key) const {
  const std::size_t at = positionOf(key);
  if (at == kAbsent) keyNotFound(key);
  return entries_[at].value;
}

void Dictionary::Value(const Variant& key, Variant value) {
  std::string folded;
  const Identity identity = identityOf(key, folded);
  const std::size_t hash = hashOf(identity);
  // The entry keeps its place and its first spelling: a value stored under "NAME" after "name" is
  // still listed under "name".
  if (const std::size_t at = find(identity, hash); at != kAbsent) {
    entries_[at].value = std::move(value);
    return;
  }
  // Room for a feed item's fields at once.
  if (entries_.empty()) entries_.reserve(kLinearLimit);
  // Made where it is stored: the conversion's result initialises the new element itself.
  struct Made {
    const Variant& key;
    Variant& value;
    std::size_t hash;
    // Moves the caller's value out through the reference, so it must be converted only once.
    operator Entry() const { return {key, std::move(value), hash}; }
  };
  entries_.emplace_back(Made{key, value, hash});
  // The ninth entry is the first to exceed the limit; buildIndex then takes in all nine, the new
  // one included.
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
  // The index must be emptied here, since find() would go on using its outdated positions.
  if (entries_.size() <= kLinearLimit) {
    index_.clear();
    return;
  }
  // Later entries have moved down by one, so their slots follow: with position 3 removed, 4
  // becomes 3. The hashes stay, so slots are changed in place.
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
  // Copied in the same order, so the positions in the copied index hold for the copy too.
  copy->entries_ = entries_;
  copy->index_ = index_;
  return copy;
}

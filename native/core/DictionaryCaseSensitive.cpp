#include "native/core/DictionaryCaseSensitive.h"

namespace NativeSubclass {

namespace {

Variant held(const Variant& key) {
  if (key.Type() != Variant::TypeString) return key;
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char byte : key.StringValue()) {
    hex += digits[byte >> 4];
    hex += digits[byte & 0xF];
  }
  return hex;
}

Variant shown(const Variant& key) {
  if (key.Type() != Variant::TypeString) return key;
  const std::string hex = key.StringValue();
  std::string text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return text;
}

}  // namespace

bool DictionaryCaseSensitive::HasKey(const Variant& key) const { return Dictionary::HasKey(held(key)); }

Variant DictionaryCaseSensitive::Value(const Variant& key) const { return Dictionary::Value(held(key)); }

void DictionaryCaseSensitive::Value(const Variant& key, const Variant& value) { Dictionary::Value(held(key), value); }

Variant DictionaryCaseSensitive::Lookup(const Variant& key, const Variant& defaultValue) const {
  return Dictionary::Lookup(held(key), defaultValue);
}

void DictionaryCaseSensitive::Remove(const Variant& key) { Dictionary::Remove(held(key)); }

Variant DictionaryCaseSensitive::Key(std::int64_t index) const { return shown(Dictionary::Key(index)); }

std::vector<Variant> DictionaryCaseSensitive::Keys() const {
  std::vector<Variant> keys = Dictionary::Keys();
  for (Variant& key : keys) key = shown(key);
  return keys;
}

}  // namespace NativeSubclass

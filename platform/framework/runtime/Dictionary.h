// The framework's dictionary: values under keys, in the order the keys were first added.
// Text keys compare without regard to letter case, numbers by value (5, 5.0 and an Int64 5
// are one key), objects and arrays by identity, other values by value.
#pragma once

#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/Variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Dictionary : public Object {
 public:
  Dictionary() = default;

  std::int64_t Count() const { return static_cast<std::int64_t>(entries_.size()); }
  virtual bool HasKey(const Variant& key) const;
  // Raises KeyNotFoundException when the key is absent.
  virtual Variant Value(const Variant& key) const;
  // Replaces the value of a present key in place, or adds the key at the end.
  virtual void Value(const Variant& key, Variant value);
  virtual Variant Lookup(const Variant& key, const Variant& defaultValue) const;
  // Raises KeyNotFoundException when the key is absent.
  virtual void Remove(const Variant& key);
  void Clear();
  // The key at position `index` (0-based) of the order; raises OutOfBoundsException outside it.
  virtual Variant Key(std::int64_t index) const;
  virtual std::vector<Variant> Keys() const;
  std::vector<Variant> Values() const;
  // A new dictionary with the same entries; values that are objects are shared.
  std::shared_ptr<Dictionary> Clone() const;

 private:
  // The form in which two keys are the same key. A text is compared by its letters' ASCII lower
  // case: as it is when it is ASCII, case-folded (in `folded`) when it is not.
  struct Identity {
    int kind;
    std::string_view text;
    double number;
    const void* object;
  };
  struct Entry {
    Variant key;
    Variant value;
    std::size_t hash;
  };
  // Small dictionaries are searched in order; larger ones through an index of identity hashes.
  static constexpr std::size_t kLinearLimit = 8;
  // The key's identity; a text that is not ASCII is folded into `folded`, which must outlive it.
  static Identity identityOf(const Variant& key, std::string& folded);
  static std::size_t hashOf(const Identity& identity);
  // Whether the stored key has the identity.
  static bool same(const Variant& key, const Identity& identity);
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  // The position of the key's entry, or kAbsent.
  std::size_t find(const Identity& identity, std::size_t hash) const;
  std::size_t positionOf(const Variant& key) const;
  void buildIndex();

  std::vector<Entry> entries_;
  std::unordered_multimap<std::size_t, std::size_t> index_;
};

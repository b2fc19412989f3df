// The framework's dictionary: values under keys, in the order the keys were first added.
// Text keys compare without regard to letter case, numbers by value (5, 5.0 and an Int64 5
// are one key), objects and arrays by identity, other values by value.
#pragma once

#include "platform/framework/Object.h"
#include "platform/framework/Variant.h"

#include <cstdint>
#include <memory>
#include <string>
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
  virtual void Value(const Variant& key, const Variant& value);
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

 protected:
  // A dictionary whose text keys compare with letter case ("Name" and "name" are two keys).
  struct CaseSensitiveText {};
  explicit Dictionary(CaseSensitiveText) : caseSensitive_(true) {}

 private:
  struct Entry {
    Variant key;
    Variant value;
  };
  // The form in which two keys are the same key.
  struct Identity {
    int kind;
    std::string text;
    double number;
    const void* object;
    friend bool operator==(const Identity&, const Identity&) = default;
  };
  struct IdentityHash {
    std::size_t operator()(const Identity& id) const;
  };
  Identity identityOf(const Variant& key) const;
  const Entry* find(const Variant& key) const;

  bool caseSensitive_ = false;
  std::vector<Entry> entries_;
  std::unordered_map<Identity, std::size_t, IdentityHash> index_;
};

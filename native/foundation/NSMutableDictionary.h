// A native mutable dictionary. Members taking a key and a value take the key first.
#pragma once

#include "native/foundation/NSDictionary.h"

#include <concepts>

namespace Cocoa {

class NSMutableDictionary : public NSDictionary {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make immutable objects.
  NSMutableDictionary(::id reference, bool hasOwnership) : NSDictionary(reference, hasOwnership) {}
  // "dictionaryWithCapacity:" with the low 32 bits of the capacity.
  explicit NSMutableDictionary(std::int64_t capacity);
  // "initWithDictionary:" and "initWithDictionary:copyItems:"; an absent dictionary raises NilObjectException.
  explicit NSMutableDictionary(const std::shared_ptr<NSDictionary>& other);
  NSMutableDictionary(const std::shared_ptr<NSDictionary>& other, bool copyItems);
  // The i-th key maps to the i-th object; empty lists or absent elements raise NilObjectException.
  NSMutableDictionary(const std::vector<std::shared_ptr<NSObject>>& keys, const std::vector<std::shared_ptr<NSObject>>& objects);
  // "initWithContentsOfFile:"; an empty path raises NilObjectException, a file that is no
  // dictionary leaves a wrapper of nil.
  explicit NSMutableDictionary(const std::filesystem::path& file);
  // "initWithContentsOfURL:"; an absent URL raises NilObjectException, a URL that is no
  // dictionary leaves a wrapper of nil.
  template <std::same_as<NSURL> U>
  explicit NSMutableDictionary(const std::shared_ptr<U>& url) : NSMutableDictionary(URLArgument{url}) {}

  static std::shared_ptr<NSMutableDictionary> Create();
  static std::shared_ptr<NSMutableDictionary> CreateWithCapacity(std::int64_t capacity);
  // nullptr, nothing sent, for an absent dictionary or an empty path.
  static std::shared_ptr<NSMutableDictionary> CreateWithDictionary(const std::shared_ptr<NSDictionary>& other);
  static std::shared_ptr<NSMutableDictionary> CreateWithFile(const std::filesystem::path& file);
  // "dictionaryWithContentsOfURL:" with a URL wrapper; nullptr, nothing sent, for an absent URL.
  static std::shared_ptr<NSMutableDictionary> CreateWithURL(const std::shared_ptr<NSObject>& url);
  // A nil key or value raises NilObjectException.
  static std::shared_ptr<NSMutableDictionary> CreateWithObject(::id key, ::id value);
  static std::shared_ptr<NSMutableDictionary> CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& keys,
                                                                const std::vector<std::shared_ptr<NSObject>>& objects);

  using NSDictionary::Value;
  // "setObject:forKey:"; a nil key or value raises NilObjectException.
  void Value(::id key, ::id value);
  // An absent dictionary raises NilObjectException; a wrapper of nil is sent as nil.
  void AddEntries(const std::shared_ptr<NSDictionary>& other);
  // Adds the other's entries to this dictionary and answers this very wrapper.
  std::shared_ptr<NSMutableDictionary> Operator_Add(const std::shared_ptr<NSDictionary>& other);
  // Nothing is sent for absent keys.
  void Remove(const std::shared_ptr<NSArray>& keys);
  // "removeObjectForKey:"; a nil key raises NilObjectException.
  void Remove(::id key);
  void RemoveAll();
  void Clear();
  // The content becomes the other's; nothing is sent for an absent dictionary.
  void Replace(const std::shared_ptr<NSDictionary>& other);

 private:
  explicit NSMutableDictionary(const URLArgument& url);
  static Class ClassRef();
};

}  // namespace Cocoa

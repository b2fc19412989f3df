// A native mutable dictionary.
#pragma once

#include "native/foundation/NSDictionary.h"

namespace Cocoa {

class NSMutableDictionary : public NSDictionary {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make immutable objects.
  NSMutableDictionary(::id reference, bool hasOwnership) : NSDictionary(reference, hasOwnership) {}
  // "dictionaryWithCapacity:".
  explicit NSMutableDictionary(std::uint64_t capacity);

  using NSDictionary::Value;
  // "setObject:forKey:"; a nil key or value raises NilObjectException.
  void Value(::id key, ::id value);
  // "removeObjectForKey:"; a nil key raises NilObjectException.
  void Remove(::id key);
  void RemoveAll();
};

}  // namespace Cocoa

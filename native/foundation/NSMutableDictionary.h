// A native mutable dictionary.
#pragma once

#include "native/foundation/NSDictionary.h"

namespace Cocoa {

class NSMutableDictionary : public NSDictionary {
 public:
  using NSDictionary::NSDictionary;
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

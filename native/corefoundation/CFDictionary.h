// Immutable dictionaries of Core Foundation objects.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/cf/CFDictionary.h"
#include "native/core/DictionaryCaseSensitive.h"

#include <vector>

namespace CoreFoundation {

class CFDictionary : public CFPropertyList {
 public:
  CFDictionary(CFTypeRef reference, bool hasOwnership);
  // An immutable copy of the source's entries; an empty wrapper for Nil or an empty source.
  explicit CFDictionary(const CFDictionary* source);
  // Pairs in order; a CFNull becomes the platform's null object. Nil or another wrapper that holds
  // no reference raises NilObjectException, arrays of different lengths OutOfBoundsException.
  CFDictionary(const std::vector<std::shared_ptr<CFType>>& keys, const std::vector<std::shared_ptr<CFType>>& values);

  std::int64_t Count() const;
  bool HasKey(const CFType* key) const;
  bool HasValue(const CFType* value) const;
  // The keys, each wrapped by NewObject.
  std::vector<std::shared_ptr<CFType>> Keys() const;
  // The value under the key, wrapped by NewObject; Nil when there is none.
  std::shared_ptr<CFType> Value(const CFType* key) const;
  std::shared_ptr<CFType> Lookup(const CFType* key, const std::shared_ptr<CFType>& defaultValue) const;
  // Keys and values converted by their VariantValue; empty for an empty wrapper.
  std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> AsDictionary() const;
  Variant Event_VariantValue() const override { return AsDictionary(); }

  static std::uint64_t ClassID();
  // A new mutable dictionary of the converted keys and values, nested ones included; Nil for Nil.
  static std::shared_ptr<CFDictionary> CreateFromDictionary(const std::shared_ptr<Dictionary>& source);
  static std::shared_ptr<CFDictionary> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFDictionary> CreateFromPListString(const std::string& bytes);

 protected:
  CFDictionaryRef dictionary() const { return static_cast<CFDictionaryRef>(Handle()); }
  // Keys and values in corresponding order.
  void entries(std::vector<const void*>& keys, std::vector<const void*>& values) const;
  // The platform's exported callbacks of that name, looked up in its bundle on every call;
  // FunctionNotFoundException when it has none.
  static const void* DefaultCallbacks(const std::string& name);
};

}  // namespace CoreFoundation

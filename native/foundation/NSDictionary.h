// A native immutable dictionary, and its conversions to and from the framework's Dictionary.
#pragma once

#include "native/core/DictionaryCaseSensitive.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSString.h"

#include <filesystem>

namespace Cocoa {

class NSDictionary : public NSObject {
 public:
  using NSObject::NSObject;
  // "dictionaryWithObjects:forKeys:"; absent keys or values raise NilObjectException.
  NSDictionary(const std::shared_ptr<NSArray>& keys, const std::shared_ptr<NSArray>& values);
  // "initWithDictionary:"; an absent argument raises NilObjectException.
  explicit NSDictionary(const std::shared_ptr<NSDictionary>& other);
  // "initWithContentsOfFile:"; a file that is no dictionary leaves a wrapper of nil.
  explicit NSDictionary(const std::filesystem::path& file);

  static std::shared_ptr<NSDictionary> Create();
  // nullptr for an absent argument.
  static std::shared_ptr<NSDictionary> CreateFromDictionary(const std::shared_ptr<NSDictionary>& other);
  // The native form of a framework dictionary, keys and values converted as NSObjectFromVariant
  // does; nullptr for nullptr.
  static std::shared_ptr<NSDictionary> CreateFromDictionary(const std::shared_ptr<Dictionary>& source);
  static std::shared_ptr<NSDictionary> CreateFromObject(::id key, ::id value);

  std::shared_ptr<NSArray> AllKeys() const;
  std::shared_ptr<NSArray> AllValues() const;
  // An immutable copy owned by the new wrapper.
  std::shared_ptr<NSDictionary> Copy() const;
  std::int64_t Count() const;
  // The stored reference, not retained; nil for an absent key. A nil key raises NilObjectException.
  ::id Value(::id key) const;
  bool HasKey(const std::shared_ptr<NSObject>& key) const;
  std::shared_ptr<NSString> NSStringValue(const std::shared_ptr<NSObject>& key) const;
  bool IsEqual(const std::shared_ptr<NSDictionary>& other) const;
  std::shared_ptr<NSEnumerator> KeyEnumerator() const;
  std::shared_ptr<NSEnumerator> ValueEnumerator() const;
  bool WriteToFile(const std::filesystem::path& file, bool atomically) const;
  // Every key and value as its own framework value; text keys keep their letter case.
  std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> Operator_Convert() const;
  Variant VariantValue() const override;
};

}  // namespace Cocoa

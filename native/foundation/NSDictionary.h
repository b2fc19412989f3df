// A native immutable dictionary, and its conversions to and from the framework's Dictionary.
#pragma once

#include "native/core/DictionaryCaseSensitive.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSString.h"
#include "native/foundation/URLArgument.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace Cocoa {

class NSDictionary : public NSObject {
 public:
  using NSObject::NSObject;
  // "dictionaryWithObjects:forKeys:"; absent keys or values raise NilObjectException.
  NSDictionary(const std::shared_ptr<NSArray>& keys, const std::shared_ptr<NSArray>& values);
  // "initWithObjects:forKeys:", checked as CreateFromObjects.
  NSDictionary(const std::vector<std::shared_ptr<NSObject>>& keys, const std::vector<std::shared_ptr<NSObject>>& values);
  // "initWithDictionary:"; an absent argument raises NilObjectException.
  explicit NSDictionary(const std::shared_ptr<NSDictionary>& other);
  // "initWithContentsOfFile:"; a file that is no dictionary leaves a wrapper of nil.
  explicit NSDictionary(const std::filesystem::path& file);
  // "initWithContentsOfURL:"; a URL that is no dictionary leaves a wrapper of nil. Nil raises
  // NilObjectException "aURL cannot be nil."; a wrapper of nil is sent as nil.
  template <std::same_as<NSURL> U>
  explicit NSDictionary(const std::shared_ptr<U>& aURL) : NSDictionary(URLArgument{aURL}) {}

  static std::shared_ptr<NSDictionary> Create();
  // nullptr for an absent argument.
  static std::shared_ptr<NSDictionary> CreateFromDictionary(const std::shared_ptr<NSDictionary>& other);
  // The native form of a framework dictionary, keys and values converted as NSObjectFromVariant
  // does; nullptr for nullptr.
  static std::shared_ptr<NSDictionary> CreateFromDictionary(const std::shared_ptr<Dictionary>& source);
  static std::shared_ptr<NSDictionary> CreateFromObject(::id key, ::id value);
  // "dictionaryWithObjects:forKeys:" over two arrays of wrappers, made as NSArray makes them
  // (an empty or holed list raises NilObjectException); lists of different lengths raise
  // OutOfBoundsException.
  static std::shared_ptr<NSDictionary> CreateFromObjects(const std::vector<std::shared_ptr<NSObject>>& keys,
                                                         const std::vector<std::shared_ptr<NSObject>>& values);
  // "dictionaryWithContentsOfFile:"; nullptr for an empty path or a file that is no dictionary.
  static std::shared_ptr<NSDictionary> CreateFromFile(const std::filesystem::path& file);
  // "dictionaryWithContentsOfURL:" with a URL wrapper; nullptr, nothing sent, for an absent URL.
  static std::shared_ptr<NSDictionary> CreateFromURL(const std::shared_ptr<NSObject>& url);

  std::shared_ptr<NSArray> AllKeys() const;
  // "allKeysForObject:": the keys whose value equals the object; an absent argument raises
  // NilObjectException.
  std::shared_ptr<NSArray> AllKeys(const std::shared_ptr<NSObject>& anObject) const;
  std::shared_ptr<NSArray> AllValues() const;
  // An immutable copy owned by the new wrapper.
  std::shared_ptr<NSDictionary> Copy() const;
  std::int64_t Count() const;
  // The stored reference, not retained; nil for an absent key. A nil key raises NilObjectException.
  ::id Value(::id key) const;
  bool HasKey(const std::shared_ptr<NSObject>& key) const;
  std::shared_ptr<NSString> NSStringValue(const std::shared_ptr<NSObject>& key) const;
  // The stored URL in its most specific wrapper (a URL wrapper once those are registered).
  std::shared_ptr<NSObject> NSURLValue(const std::shared_ptr<NSObject>& key) const;
  bool IsEqual(const std::shared_ptr<NSDictionary>& other) const;
  std::shared_ptr<NSEnumerator> KeyEnumerator() const;
  std::shared_ptr<NSEnumerator> ValueEnumerator() const;
  // An empty path raises NilObjectException.
  bool WriteToFile(const std::filesystem::path& file, bool atomically) const;
  // "writeToURL:atomically:" with a URL wrapper; an absent one is sent as nil.
  bool WriteToURL(const std::shared_ptr<NSObject>& url, bool atomically) const;

  // The attributes of a file, read from a dictionary the file manager answered.
  std::shared_ptr<NSDate> FileCreationDate() const;
  bool FileExtensionHidden() const;
  std::shared_ptr<NSNumber> FileGroupOwnerAccountID() const;
  // Always a wrapper, of nil where the attribute is absent.
  std::shared_ptr<NSString> FileGroupOwnerAccountName() const;
  std::uint32_t FileHFSCreatorCode() const;
  std::uint32_t FileHFSTypeCode() const;
  bool FileIsAppendOnly() const;
  bool FileIsImmutable() const;
  std::shared_ptr<NSDate> FileModificationDate() const;
  std::shared_ptr<NSNumber> FileOwnerAccountID() const;
  std::shared_ptr<NSString> FileOwnerAccountName() const;
  std::uint32_t FilePosixPermissions() const;
  std::uint64_t FileSize() const;
  std::uint32_t FileSystemFileNumber() const;
  std::int64_t FileSystemNumber() const;
  std::shared_ptr<NSString> FileType() const;

  // Every key and value as its own framework value; text keys keep their letter case.
  std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> Operator_Convert() const;
  Variant VariantValue() const override;

 private:
  explicit NSDictionary(const URLArgument& aURL);
  static Class ClassRef();
  // NilObjectException "<name> cannot be nil." for an absent argument; a wrapper of nil passes.
  static void RequireNonNilArgument(const std::shared_ptr<NSObject>& value, const std::string& name);
  // `send` with the native arrays of the values and of the keys, once they are as long as each
  // other (else OutOfBoundsException); an absent element raises NilObjectException.
  static ::id withArrays(const std::vector<std::shared_ptr<NSObject>>& keys,
                         const std::vector<std::shared_ptr<NSObject>>& values,
                         const std::function<::id(::id, ::id)>& send);
};

}  // namespace Cocoa

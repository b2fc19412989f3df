/*
 * Wraps a Cocoa dictionary and converts between it and the framework's dictionaries. Going in,
 * entries are converted one by one into a mutable native dictionary that is then copied. Going
 * out, Operator_Convert walks the key and value arrays and asks a wrapper of each entry for its
 * framework value; VariantValue returns that same result, so nested dictionaries convert
 * recursively. A Cocoa dictionary cannot hold nil, so nil from a lookup means that the key is
 * absent. Constructors raise on a missing dictionary or URL, where the matching factories return
 * nullptr.
 */
#include "native/foundation/NSDictionary.h"

#include "native/core/ClassNames.h"
#include "native/core/WrapperFactory.h"
#include "native/core/Wrapping.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSObjectFromVariant.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// The framework value of a key or value of a native dictionary.
Variant valueOf(::id object) {
  auto wrapper = NSObjectFromNSPtr(object, false, false);
  // One entry without a wrapper stops the whole conversion, so a caller does not get a dictionary
  // with entries silently left out.
  if (!wrapper) throw NilObjectException("A dictionary entry has no wrapper");
  return wrapper->VariantValue();
}

// A wrapper of the answer that always exists, of nil for a nil answer.
}  // namespace

Class NSDictionary::ClassRef() { return objc::cls<"NSDictionary">(); }

::id NSDictionary::withArrays(const std::vector<std::shared_ptr<NSObject>>& keys,
                              const std::vector<std::shared_ptr<NSObject>>& values,
                              const std::function<::id(::id, ::id)>& send) {
  // Named locals keep both native arrays alive until send has returned.
  const NSArray keyArray(keys);
  const NSArray valueArray(values);
  // Cocoa raises an Objective-C exception of its own for unequal counts; checking here gives
  // callers the framework's exception instead.
  if (keys.size() != values.size()) throw OutOfBoundsException("NSDictionary: as many keys as values are needed");
  // Cocoa takes the objects before the keys, the reverse of the parameter order here.
  return send(valueArray.Id(), keyArray.Id());
}

// Only a null wrapper is refused; a wrapper that holds nil passes.
void NSDictionary::RequireNonNilArgument(const std::shared_ptr<NSObject>& value, const std::string& name) {
  if (!value) throw NilObjectException(name + " cannot be nil.");
}

NSDictionary::NSDictionary(const std::shared_ptr<NSArray>& keys, const std::shared_ptr<NSArray>& values)
    : NSObject(objc::send<::id, "dictionaryWithObjects:forKeys:">(
                   ClassRef(), nonNilIdOf(values), nonNilIdOf(keys, "Cocoa.NSDictionary.Constructor: keys cannot be nil.")),
               false) {}

NSDictionary::NSDictionary(const std::vector<std::shared_ptr<NSObject>>& keys,
                           const std::vector<std::shared_ptr<NSObject>>& values)
    : NSObject(withArrays(keys, values,
                          [](::id valueArray, ::id keyArray) {
                            // Allocation sits inside the lambda, so it happens only after
                            // withArrays has found the counts equal.
                            return objc::send<::id, "initWithObjects:forKeys:">(Allocate("NSDictionary"), valueArray,
                                                                                keyArray);
                          }),
               true) {}

// The comma expression runs the check before other->Id(), which would otherwise go through a null
// pointer.
NSDictionary::NSDictionary(const std::shared_ptr<NSDictionary>& other)
    : NSObject(objc::send<::id, "initWithDictionary:">(Allocate("NSDictionary"),
                                                       (RequireNonNilArgument(other, "otherDictionary"), other->Id())),
               true) {}

NSDictionary::NSDictionary(const std::filesystem::path& file)
    : NSObject(objc::send<::id, "initWithContentsOfFile:">(
                   Allocate("NSDictionary"), requiredPath(file, "NSDictionary.Constructor: FolderItem argument cannot be nil.")),
               true) {}

NSDictionary::NSDictionary(const URLArgument& aURL)
    : NSObject(initialisedWithContentsOf("NSDictionary", (RequireNonNilArgument(aURL.url, "aURL"), aURL.url->Id())), true) {}

std::shared_ptr<NSDictionary> NSDictionary::Create() {
  return wrapOrNil<NSDictionary>(objc::send<::id, "dictionary">(ClassRef()));
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromDictionary(const std::shared_ptr<NSDictionary>& other) {
  if (idOf(other) == nullptr) return nullptr;
  return wrapOrNil<NSDictionary>(objc::send<::id, "dictionaryWithDictionary:">(ClassRef(), other->Id()));
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromDictionary(const std::shared_ptr<Dictionary>& source) {
  if (!source) return nullptr;
  NSMutableDictionary built(20);
  for (std::int64_t i = 0; i < source->Count(); ++i) {
    const Variant key = source->Key(i);
    // The temporary wrappers live to the end of this statement, which keeps both native pointers
    // valid while the entry is stored.
    built.Value(nonNilIdOf(NSObjectFromVariant(key)), nonNilIdOf(NSObjectFromVariant(source->Value(key))));
  }
  // Copying a mutable Cocoa dictionary gives an immutable one, so the result does not depend on
  // built, which ends with this call.
  return built.Copy();
}

// The parameters are key then value, but the selector wants the value first. Both must be non-nil,
// as Cocoa refuses nil for either.
std::shared_ptr<NSDictionary> NSDictionary::CreateFromObject(::id key, ::id value) {
  return wrapOrNil<NSDictionary>(objc::send<::id, "dictionaryWithObject:forKey:">(ClassRef(), value, key));
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromObjects(const std::vector<std::shared_ptr<NSObject>>& keys,
                                                              const std::vector<std::shared_ptr<NSObject>>& values) {
  return wrapOrNil<NSDictionary>(withArrays(keys, values, [](::id valueArray, ::id keyArray) {
    return objc::send<::id, "dictionaryWithObjects:forKeys:">(ClassRef(), valueArray, keyArray);
  }));
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromFile(const std::filesystem::path& file) {
  // An empty path is answered without touching the disk. A file that cannot be read, or is not a
  // property list dictionary, makes the platform answer nil and so gives nullptr too.
  if (file.empty()) return nullptr;
  return wrapOrNil<NSDictionary>(
      objc::send<::id, "dictionaryWithContentsOfFile:">(NSClassFromString("NSDictionary"), objc::string(file.string())));
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromURL(const std::shared_ptr<NSObject>& url) {
  if (idOf(url) == nullptr) return nullptr;
  return wrapOrNil<NSDictionary>(objc::send<::id, "dictionaryWithContentsOfURL:">(ClassRef(), url->Id()));
}

// Cocoa leaves the order of the keys undefined, so do not count on insertion order.
std::shared_ptr<NSArray> NSDictionary::AllKeys() const {
  return std::make_shared<NSArray>(objc::send<::id, "allKeys">(Id()), false);
}

// Matches values by isEqual:, not by pointer, and gives an empty array when nothing matches.
std::shared_ptr<NSArray> NSDictionary::AllKeys(const std::shared_ptr<NSObject>& anObject) const {
  RequireNonNilArgument(anObject, "anObject");
  return std::make_shared<NSArray>(objc::send<::id, "allKeysForObject:">(Id(), anObject->Id()), false);
}

std::shared_ptr<NSArray> NSDictionary::AllValues() const {
  return std::make_shared<NSArray>(objc::send<::id, "allValues">(Id()), false);
}

// A Cocoa copy arrives owned, hence true; the array and enumerator answers in this class are not
// owned, hence false.
std::shared_ptr<NSDictionary> NSDictionary::Copy() const { return std::make_shared<NSDictionary>(Copy_(), true); }

std::int64_t NSDictionary::Count() const { return static_cast<std::uint32_t>(objc::send<unsigned long, "count">(Id())); }

::id NSDictionary::Value(::id key) const {
  // A wrapper around nil gets past the null tests in HasKey, NSStringValue and NSURLValue and is
  // stopped here.
  if (key == nullptr) throw NilObjectException("key cannot be nil.");
  return objc::send<::id, "objectForKey:">(Id(), key);
}

bool NSDictionary::HasKey(const std::shared_ptr<NSObject>& key) const {
  if (!key) throw NilObjectException();
  // An entry holding NSNull counts as present, because NSNull is an object and not nil.
  return Value(key->Id()) != nullptr;
}

std::shared_ptr<NSString> NSDictionary::NSStringValue(const std::shared_ptr<NSObject>& key) const {
  if (!key) throw NilObjectException();
  return wrapOrNil<NSString>(Value(key->Id()));
}

std::shared_ptr<NSObject> NSDictionary::NSURLValue(const std::shared_ptr<NSObject>& key) const {
  if (!key) throw NilObjectException();
  RegisterFoundationWrappers();
  return NSObjectFromNSPtr(Value(key->Id()), false, false);
}

bool NSDictionary::IsEqual(const std::shared_ptr<NSDictionary>& other) const {
  return objc::send<BOOL, "isEqualToDictionary:">(Id(), idOf(other)) != 0;
}

std::shared_ptr<NSEnumerator> NSDictionary::KeyEnumerator() const {
  return std::make_shared<NSEnumerator>(objc::send<::id, "keyEnumerator">(Id()), false);
}

std::shared_ptr<NSEnumerator> NSDictionary::ValueEnumerator() const {
  return std::make_shared<NSEnumerator>(objc::send<::id, "objectEnumerator">(Id()), false);
}

bool NSDictionary::WriteToFile(const std::filesystem::path& file, bool atomically) const {
  if (file.empty()) throw NilObjectException("file cannot be nil.");
  // False when the platform cannot write, which includes contents that are not property list
  // types. With atomically true it writes a temporary file and then renames it, so an existing
  // file is not left half written.
  return objc::send<BOOL, "writeToFile:atomically:">(Id(), objc::string(file.string()), static_cast<BOOL>(atomically)) != 0;
}

bool NSDictionary::WriteToURL(const std::shared_ptr<NSObject>& url, bool atomically) const {
  return objc::send<BOOL, "writeToURL:atomically:">(Id(), idOf(url), static_cast<BOOL>(atomically)) != 0;
}

// The file getters read the attribute keys that NSFileManager puts in its dictionaries. On another
// dictionary those keys are missing, so object getters see nil and numeric ones 0.
std::shared_ptr<NSDate> NSDictionary::FileCreationDate() const {
  return wrapOrNil<NSDate>(objc::send<::id, "fileCreationDate">(Id()));
}
bool NSDictionary::FileExtensionHidden() const { return objc::send<BOOL, "fileExtensionHidden">(Id()) != 0; }
std::shared_ptr<NSNumber> NSDictionary::FileGroupOwnerAccountID() const {
  return wrapOrNil<NSNumber>(objc::send<::id, "fileGroupOwnerAccountID">(Id()));
}
// wrapAlways returns a wrapper even for a missing name, so test its Id() and not the pointer.
std::shared_ptr<NSString> NSDictionary::FileGroupOwnerAccountName() const {
  return wrapAlways<NSString>(objc::send<::id, "fileGroupOwnerAccountName">(Id()));
}
std::uint32_t NSDictionary::FileHFSCreatorCode() const { return objc::send<unsigned int, "fileHFSCreatorCode">(Id()); }
// Four characters packed into 32 bits, the first one highest: TEXT is 0x54455854.
std::uint32_t NSDictionary::FileHFSTypeCode() const { return objc::send<unsigned int, "fileHFSTypeCode">(Id()); }
bool NSDictionary::FileIsAppendOnly() const { return objc::send<BOOL, "fileIsAppendOnly">(Id()) != 0; }
bool NSDictionary::FileIsImmutable() const { return objc::send<BOOL, "fileIsImmutable">(Id()) != 0; }
std::shared_ptr<NSDate> NSDictionary::FileModificationDate() const {
  return wrapOrNil<NSDate>(objc::send<::id, "fileModificationDate">(Id()));
}
std::shared_ptr<NSNumber> NSDictionary::FileOwnerAccountID() const {
  return wrapOrNil<NSNumber>(objc::send<::id, "fileOwnerAccountID">(Id()));
}
std::shared_ptr<NSString> NSDictionary::FileOwnerAccountName() const {
  return wrapAlways<NSString>(objc::send<::id, "fileOwnerAccountName">(Id()));
}
// Permission bits as a number, best read in octal: 0644 is 420 in decimal.
std::uint32_t NSDictionary::FilePosixPermissions() const {
  return static_cast<std::uint32_t>(objc::send<unsigned long, "filePosixPermissions">(Id()));
}
std::uint64_t NSDictionary::FileSize() const { return objc::send<unsigned long long, "fileSize">(Id()); }
std::uint32_t NSDictionary::FileSystemFileNumber() const {
  return static_cast<std::uint32_t>(objc::send<unsigned long, "fileSystemFileNumber">(Id()));
}
std::int64_t NSDictionary::FileSystemNumber() const {
  return static_cast<std::int64_t>(objc::send<unsigned long, "fileSystemNumber">(Id()));
}
std::shared_ptr<NSString> NSDictionary::FileType() const {
  return wrapAlways<NSString>(objc::send<::id, "fileType">(Id()));
}

std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> NSDictionary::Operator_Convert() const {
  RegisterFoundationWrappers();
  auto converted = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  // Keys and values are paired by position below, so both arrays must list the entries in the same
  // order, with no change to the dictionary between the two calls.
  const auto keys = AllKeys();
  const auto values = AllValues();
  for (std::int64_t i = 0, count = static_cast<std::int64_t>(keys->Count()); i < count; ++i)
    converted->Value(valueOf(keys->Value(i)), valueOf(values->Value(i)));
  return converted;
}

Variant NSDictionary::VariantValue() const { return Variant(Operator_Convert()); }

}  // namespace Cocoa

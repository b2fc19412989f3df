/*
 * Wraps immutable Core Foundation dictionaries: builds them from wrapper pairs or by copying,
 * looks entries up and converts them to framework dictionaries. Building from pairs runs through
 * created and references, which check the entries before the platform sees raw pointers. Bulk
 * reading runs through entries, shared by Keys and AsDictionary, while single lookups go through
 * HasKey. Objects read out are borrowed from the dictionary, so NewObject gets false for
 * ownership.
 */
#include "native/corefoundation/CFDictionary.h"

#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/cf/CFDictionary.h"

namespace CoreFoundation {

namespace {

// The pointers carry no retain of their own, so the wrappers must stay alive until the dictionary
// has been created.
std::vector<const void*> references(const std::vector<std::shared_ptr<CFType>>& wrappers) {
  std::vector<const void*> all;
  for (const auto& wrapper : wrappers) {
    if (wrapper == nullptr || wrapper->Reference() == nullptr) throw NilObjectException("CFDictionary: an entry is Nil.");
    all.push_back(wrapper->Reference());
  }
  return all;
}

CFDictionaryRef created(const std::vector<std::shared_ptr<CFType>>& keys,
                        const std::vector<std::shared_ptr<CFType>>& values, const void* keyCallbacks,
                        const void* valueCallbacks) {
  // The platform takes one count for both arrays, so 3 keys with 2 values would make it read past
  // the end of the values.
  if (keys.size() != values.size()) throw OutOfBoundsException("CFDictionary: keys and values differ in number.");
  auto keyReferences = references(keys);
  auto valueReferences = references(values);
  return CFDictionaryCreate(nullptr, keyReferences.data(), valueReferences.data(), static_cast<CFIndex>(keys.size()),
                            static_cast<const CFDictionaryKeyCallBacks*>(keyCallbacks),
                            static_cast<const CFDictionaryValueCallBacks*>(valueCallbacks));
}

CFTypeRef copied(const CFDictionary* source) {
  if (source == nullptr || source->Handle() == nullptr) return nullptr;
  // The copy is shallow: its keys and values are the same objects as in the source.
  return CFDictionaryCreateCopy(nullptr, static_cast<CFDictionaryRef>(source->Handle()));
}

}  // namespace

CFDictionary::CFDictionary(CFTypeRef reference, bool hasOwnership)
    : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFDictionary::CFDictionary(const CFDictionary* source) : CFDictionary(copied(source), true) {}

// The callbacks are looked up before created runs, so a missing callback symbol is reported ahead
// of a length mismatch or a Nil entry. With these callbacks the dictionary retains its entries and
// compares them by CFEqual, not by address.
CFDictionary::CFDictionary(const std::vector<std::shared_ptr<CFType>>& keys,
                           const std::vector<std::shared_ptr<CFType>>& values)
    : CFDictionary(created(keys, values, DefaultCallbacks("kCFTypeDictionaryKeyCallBacks"),
                           DefaultCallbacks("kCFTypeDictionaryValueCallBacks")),
                   true) {}

std::int64_t CFDictionary::Count() const { return dictionary() == nullptr ? 0 : CFDictionaryGetCount(dictionary()); }

bool CFDictionary::HasKey(const CFType* key) const {
  // The tests run left to right, so the platform is reached only with a dictionary and a key that
  // both hold references.
  return dictionary() != nullptr && key != nullptr && key->Reference() != nullptr &&
         CFDictionaryContainsKey(dictionary(), key->Reference());
}

bool CFDictionary::HasValue(const CFType* value) const {
  return dictionary() != nullptr && value != nullptr && value->Reference() != nullptr &&
         CFDictionaryContainsValue(dictionary(), value->Reference());
}

void CFDictionary::entries(std::vector<const void*>& keys, std::vector<const void*>& values) const {
  keys.assign(static_cast<std::size_t>(Count()), nullptr);
  values.assign(keys.size(), nullptr);
  // An empty wrapper has Count 0, so the platform is not called with a null dictionary. The
  // pointers filled in are borrowed and stay valid only while the dictionary holds its entries.
  if (!keys.empty()) CFDictionaryGetKeysAndValues(dictionary(), keys.data(), values.data());
}

std::vector<std::shared_ptr<CFType>> CFDictionary::Keys() const {
  std::vector<const void*> keys, values;
  entries(keys, values);
  std::vector<std::shared_ptr<CFType>> wrapped;
  for (const void* key : keys) wrapped.push_back(NewObject(key, false, 0));
  return wrapped;
}

std::shared_ptr<CFType> CFDictionary::Value(const CFType* key) const {
  // HasKey screens out an empty wrapper, a Nil key and an absent key in one test, at the cost of a
  // second lookup below.
  if (!HasKey(key)) return nullptr;
  return NewObject(CFDictionaryGetValue(dictionary(), key->Reference()), false, 0);
}

std::shared_ptr<CFType> CFDictionary::Lookup(const CFType* key, const std::shared_ptr<CFType>& defaultValue) const {
  auto found = Value(key);
  return found != nullptr ? found : defaultValue;
}

std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> CFDictionary::AsDictionary() const {
  auto result = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  std::vector<const void*> keys, values;
  entries(keys, values);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The same index in both vectors belongs to one entry, which is what keeps a key with its
    // value here.
    result->Value(NewObject(keys[i], false, 0)->VariantValue(), NewObject(values[i], false, 0)->VariantValue());
  }
  return result;
}

const void* CFDictionary::DefaultCallbacks(const std::string& name) {
  const void* callbacks = SystemSymbol("com.apple.Carbon", name);
  // The callbacks are structs that the platform takes by address, so the symbol's address is
  // returned as it is, without the dereference that the boolean constants need.
  if (callbacks == nullptr) throw FunctionNotFoundException(name);
  return callbacks;
}

std::uint64_t CFDictionary::ClassID() {
  static const std::uint64_t id = CFDictionaryGetTypeID();
  return id;
}

std::shared_ptr<CFDictionary> CFDictionary::CreateFromDictionary(const std::shared_ptr<Dictionary>& source) {
  if (source == nullptr) return nullptr;
  // The conversion is left to CFMutableDictionary's constructor; callers receive the result
  // through the immutable base type.
  return std::make_shared<CFMutableDictionary>(source);
}

std::shared_ptr<CFDictionary> CFDictionary::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFDictionary>(CFType::CreateFromPListFile(file, 0));
}

std::shared_ptr<CFDictionary> CFDictionary::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFDictionary>(CFType::CreateFromPListString(bytes, 0));
}

}  // namespace CoreFoundation

#include "native/foundation/NSDictionary.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/Arguments.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSObjectFromVariant.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

Class dictionaryClass() { return objc::cls<"NSDictionary">(); }

// The framework value of a key or value of a native dictionary.
Variant valueOf(::id object) {
  auto wrapper = NSObjectFromNSPtr(object, false, false);
  if (!wrapper) throw NilObjectException("A dictionary entry has no wrapper");
  return wrapper->VariantValue();
}

}  // namespace

NSDictionary::NSDictionary(const std::shared_ptr<NSArray>& keys, const std::shared_ptr<NSArray>& values)
    : NSObject(objc::send<::id, "dictionaryWithObjects:forKeys:">(
                   dictionaryClass(), requiredId(values), requiredId(keys, "Cocoa.NSDictionary.Constructor: keys cannot be nil.")),
               false) {}

NSDictionary::NSDictionary(const std::shared_ptr<NSDictionary>& other)
    : NSObject(objc::send<::id, "initWithDictionary:">(Allocate("NSDictionary"),
                                                       requiredId(other, "otherDictionary cannot be nil.")),
               true) {}

NSDictionary::NSDictionary(const std::filesystem::path& file)
    : NSObject(objc::send<::id, "initWithContentsOfFile:">(Allocate("NSDictionary"), objc::string(file.string())), true) {}

std::shared_ptr<NSDictionary> NSDictionary::Create() {
  return retainedOrNil<NSDictionary>(objc::send<::id, "dictionary">(dictionaryClass()));
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromDictionary(const std::shared_ptr<NSDictionary>& other) {
  if (optionalId(other) == nullptr) return nullptr;
  return retainedOrNil<NSDictionary>(objc::send<::id, "dictionaryWithDictionary:">(dictionaryClass(), other->Id()));
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromDictionary(const std::shared_ptr<Dictionary>& source) {
  if (!source) return nullptr;
  NSMutableDictionary built(20);
  for (std::int64_t i = 0; i < source->Count(); ++i) {
    const Variant key = source->Key(i);
    built.Value(requiredId(NSObjectFromVariant(key)), requiredId(NSObjectFromVariant(source->Value(key))));
  }
  return built.Copy();
}

std::shared_ptr<NSDictionary> NSDictionary::CreateFromObject(::id key, ::id value) {
  return retainedOrNil<NSDictionary>(objc::send<::id, "dictionaryWithObject:forKey:">(dictionaryClass(), value, key));
}

std::shared_ptr<NSArray> NSDictionary::AllKeys() const {
  return std::make_shared<NSArray>(objc::send<::id, "allKeys">(Id()), false);
}

std::shared_ptr<NSArray> NSDictionary::AllValues() const {
  return std::make_shared<NSArray>(objc::send<::id, "allValues">(Id()), false);
}

std::shared_ptr<NSDictionary> NSDictionary::Copy() const { return std::make_shared<NSDictionary>(Copy_(), true); }

std::int64_t NSDictionary::Count() const { return static_cast<std::uint32_t>(objc::send<unsigned long, "count">(Id())); }

::id NSDictionary::Value(::id key) const {
  if (key == nullptr) throw NilObjectException("key cannot be nil.");
  return objc::send<::id, "objectForKey:">(Id(), key);
}

bool NSDictionary::HasKey(const std::shared_ptr<NSObject>& key) const {
  if (!key) throw NilObjectException();
  return Value(key->Id()) != nullptr;
}

std::shared_ptr<NSString> NSDictionary::NSStringValue(const std::shared_ptr<NSObject>& key) const {
  if (!key) throw NilObjectException();
  return retainedOrNil<NSString>(Value(key->Id()));
}

bool NSDictionary::IsEqual(const std::shared_ptr<NSDictionary>& other) const {
  return objc::send<BOOL, "isEqualToDictionary:">(Id(), optionalId(other)) != 0;
}

std::shared_ptr<NSEnumerator> NSDictionary::KeyEnumerator() const {
  return std::make_shared<NSEnumerator>(objc::send<::id, "keyEnumerator">(Id()), false);
}

std::shared_ptr<NSEnumerator> NSDictionary::ValueEnumerator() const {
  return std::make_shared<NSEnumerator>(objc::send<::id, "objectEnumerator">(Id()), false);
}

bool NSDictionary::WriteToFile(const std::filesystem::path& file, bool atomically) const {
  return objc::send<BOOL, "writeToFile:atomically:">(Id(), objc::string(file.string()), static_cast<BOOL>(atomically)) != 0;
}

std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> NSDictionary::Operator_Convert() const {
  RegisterFoundationWrappers();
  auto converted = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  const auto keys = AllKeys();
  const auto values = AllValues();
  for (std::int64_t i = 0, count = static_cast<std::int64_t>(keys->Count()); i < count; ++i)
    converted->Value(valueOf(keys->Value(i)), valueOf(values->Value(i)));
  return converted;
}

Variant NSDictionary::VariantValue() const { return Variant(Operator_Convert()); }

}  // namespace Cocoa

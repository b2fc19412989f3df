/*
 * Holds a platform dictionary that is created empty, copied from another one or filled from a
 * framework dictionary by converting each pair. Filling goes through the same guarded setter that
 * callers use, so pairs lacking a reference drop out there.
 */
#include "native/corefoundation/CFMutableDictionary.h"

#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/cf/CFDictionary.h"

namespace CoreFoundation {

namespace {

CFTypeRef copied(const CFDictionary* source) {
  // A null result makes a wrapper without a dictionary, on which later edits do nothing; the
  // default constructor, by contrast, makes one that can be filled.
  if (source == nullptr || source->Handle() == nullptr) return nullptr;
  return CFDictionaryCreateMutableCopy(nullptr, 0, static_cast<CFDictionaryRef>(source->Handle()));
}

}  // namespace

CFMutableDictionary::CFMutableDictionary()
    : CFDictionary(CFDictionaryCreateMutable(nullptr, 0,
                                             static_cast<const CFDictionaryKeyCallBacks*>(
                                                 DefaultCallbacks("kCFTypeDictionaryKeyCallBacks")),
                                             static_cast<const CFDictionaryValueCallBacks*>(
                                                 DefaultCallbacks("kCFTypeDictionaryValueCallBacks"))),
                   true) {}

CFMutableDictionary::CFMutableDictionary(const CFDictionary* source) : CFDictionary(copied(source), true) {}

CFMutableDictionary::CFMutableDictionary(const std::shared_ptr<Dictionary>& source) : CFMutableDictionary() {
  if (source == nullptr) return;
  for (std::int64_t i = 0; i < source->Count(); ++i) {
    const Variant key = source->Key(i);
    // The converted temporaries live until the end of this statement, long enough for the
    // dictionary to retain them. If two source keys convert to equal platform keys, the later
    // value replaces the earlier one.
    Value(CFTypeFromVariant(key).get(), CFTypeFromVariant(source->Value(key)).get());
  }
}

void CFMutableDictionary::Value(const CFType* key, const CFType* value) {
  if (Handle() == nullptr || key == nullptr || value == nullptr || key->Handle() == nullptr ||
      value->Handle() == nullptr) {
    return;
  }
  CFDictionarySetValue(mutableDictionary(), key->Handle(), value->Handle());
}

void CFMutableDictionary::Remove(const CFType* key) {
  if (Handle() == nullptr || key == nullptr || key->Handle() == nullptr) return;
  CFDictionaryRemoveValue(mutableDictionary(), key->Handle());
}

void CFMutableDictionary::Clear() {
  if (Handle() != nullptr) CFDictionaryRemoveAllValues(mutableDictionary());
}

std::shared_ptr<CFMutableDictionary> CFMutableDictionary::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFMutableDictionary>(CFType::CreateFromPListFile(file, 2));
}

std::shared_ptr<CFMutableDictionary> CFMutableDictionary::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFMutableDictionary>(CFType::CreateFromPListString(bytes, 2));
}

}  // namespace CoreFoundation

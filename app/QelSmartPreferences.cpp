/*
 * Keeps settings in a preferences domain or in a dictionary saved as a property list, with the
 * mode flag choosing the path in each operation. Writes pass through assign, which compares before
 * it stores; in file mode a difference sets mIsDirty, which only a successful save clears. Reads
 * pass through Value, which substitutes the default when the stored kind does not fit, and the
 * array and dictionary getters build on it. syncPrefsFile both loads and saves, taking the
 * direction from the dirty flag, so the call in the constructor loads.
 */
#include "app/QelSmartPreferences.h"

#include "app/XMLDictionary.h"
#include "common/Helpers.h"
#include "native/corefoundation/CFPreferences.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "platform/framework/files/SpecialFolder.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>

namespace {

constexpr const char* kFileName = "Preferences.plist";

std::shared_ptr<Dictionary> asDictionary(const Variant& value) {
  return value.Type() == Variant::TypeObject ? value.As<Dictionary>() : nullptr;
}

bool sameSetting(const Variant& a, const Variant& b, int depth);

// Keys are compared position by position, so equal entries in another order, {x, y} against {y,
// x}, count as a difference and are saved.
bool sameDictionaries(const Dictionary& a, const Dictionary& b, int depth) {
  if (a.Count() != b.Count()) return false;
  for (std::int64_t i = 0; i < a.Count(); ++i) {
    const Variant key = a.Key(i);
    if (!sameSetting(key, b.Key(i), depth) || !sameSetting(a.Value(key), b.Value(key), depth)) return false;
  }
  return true;
}

// ElementType is left out of the comparison: a typed array equals an array of variants when the
// items match.
bool sameArrays(const VariantArray& a, const VariantArray& b, int depth) {
  if (a.Items.size() != b.Items.size()) return false;
  for (std::size_t i = 0; i < a.Items.size(); ++i)
    if (!sameSetting(a.Items[i], b.Items[i], depth)) return false;
  return true;
}

// Containers nested deeper than a property list may be compare unequal, so they are saved.
bool sameSetting(const Variant& a, const Variant& b, int depth) {
  // Kind comes before value, so a 32-bit 5 and a 64-bit 5 are different settings.
  if (a.Type() != b.Type()) return false;
  if (a.Type() == Variant::TypeString) return a.StringValue() == b.StringValue();
  // This limit also ends the recursion for a container that holds itself.
  if (depth > XMLDictionary::MaxNesting) return false;
  if (a.IsArray()) return sameArrays(*a.ArrayValue(), *b.ArrayValue(), depth + 1);
  if (a.Type() != Variant::TypeObject) return a == b;
  auto dictionaryA = a.As<Dictionary>(), dictionaryB = b.As<Dictionary>();
  if (dictionaryA && dictionaryB) return sameDictionaries(*dictionaryA, *dictionaryB, depth + 1);
  auto blockA = a.As<MemoryBlock>(), blockB = b.As<MemoryBlock>();
  if (blockA && blockB) return blockA->ToString() == blockB->ToString();
  return a == b;
}

bool isContainer(const Variant& value) { return value.IsArray() || asDictionary(value); }

// Whether a stored value can stand where its default does: a hand-edited file can hold a
// dictionary where a number belongs, or a text where the feed list does. Any value fits a Nil default.
bool sameShape(const Variant& stored, const Variant& defaultValue) {
  if (defaultValue.IsNull()) return true;
  // The negations reduce each pointer to whether there is a dictionary. Only containers are told
  // apart: a stored text "5" passes for a default of 0, while a text in place of an array does
  // not.
  return stored.IsArray() == defaultValue.IsArray() && !asDictionary(stored) == !asDictionary(defaultValue);
}

// Whether nothing in the value, at any depth, is Nil or a text that is not UTF-8: the domain would
// leave either out (or remove the key) without a word. Containers nested deeper than a property
// list may be are refused too.
bool storable(const Variant& value, int depth) {
  if (value.IsNull() || depth > XMLDictionary::MaxNesting) return false;
  if (value.Type() == Variant::TypeString) return utf8::IsValid(value.StringValue());
  if (value.IsArray())
    return std::ranges::all_of(value.ArrayValue()->Items, [&](const Variant& item) { return storable(item, depth + 1); });
  auto dictionary = asDictionary(value);
  // Numbers, dates and other objects pass here; whether they have a property-list form is settled
  // by the conversion in toCFType.
  if (!dictionary) return true;
  for (std::int64_t i = 0; i < dictionary->Count(); ++i) {
    const Variant key = dictionary->Key(i);
    if (!storable(key, depth + 1) || !storable(dictionary->Value(key), depth + 1)) return false;
  }
  return true;
}

// The value as the domain stores it; a failure at any depth is one UnsupportedFormatException.
std::shared_ptr<CoreFoundation::CFPropertyList> toCFType(const Variant& value) {
  if (!storable(value, 0)) throw UnsupportedFormatException();
  std::shared_ptr<CoreFoundation::CFType> converted;
  try {
    converted = CoreFoundation::CFTypeFromVariant(value);
  } catch (const RuntimeException&) {
    throw UnsupportedFormatException();
  }
  // A null conversion result stays null through the cast, so one test covers it and a type that is
  // no property list.
  auto propertyList = std::dynamic_pointer_cast<CoreFoundation::CFPropertyList>(converted);
  if (!propertyList) throw UnsupportedFormatException();
  return propertyList;
}

bool holdsInDomain(const std::string& key, const CoreFoundation::CFType& value) {
  auto stored = CoreFoundation::CFPreferences::Value(key);
  // A missing key counts as not held, so the caller goes on to write it.
  return stored && stored->Reference() && value.Equals(stored.get());
}

}  // namespace

QelSmartPreferences::QelSmartPreferences(const std::string& name, bool useAppSupportFolder)
    : mAppName(name), mUseAppSupportFolder(useAppSupportFolder) {
  // In domain mode mPrefsDict stays null, so every method must test the mode before using it.
  if (!useAppSupportFolder) return;
  if (name.empty()) throw RuntimeException();
  mPrefsDict = std::make_shared<Dictionary>();
  syncPrefsFile();
}

QelSmartPreferences::~QelSmartPreferences() {
  if (!IsDirty()) return;
  // An exception that leaves a destructor ends the program, so a failed save is logged instead.
  // Sync resolves to this class's version here, as any derived part is already gone.
  try {
    Sync(false);
  } catch (const RuntimeException& error) {
    System::DebugLog("Can't save prefs: " + error.Message());
  }
}

void QelSmartPreferences::Remove(const std::string& key) {
  if (!mUseAppSupportFolder) return CoreFoundation::CFPreferences::Value(key, nullptr);
  if (!mPrefsDict->HasKey(key)) return;
  mPrefsDict->Remove(key);
  mIsDirty = true;
}

bool QelSmartPreferences::IsDirty() const {
  return mUseAppSupportFolder ? mIsDirty : CoreFoundation::CFPreferences::Dirty();
}

void QelSmartPreferences::Sync(bool force) {
  // With unsaved changes, force saves like a plain call; it never reloads over them.
  if (!force && !IsDirty()) return;
  if (mUseAppSupportFolder)
    syncPrefsFile();
  else if (!CoreFoundation::CFPreferences::Sync())
    Helpers::Log("Can't synchronise prefs", 2);
}

void QelSmartPreferences::assign(const std::string& key, const Variant& value) {
  if (!mUseAppSupportFolder) {
    // Converting first means an unsupported value raises before the domain is touched.
    auto converted = toCFType(value);
    if (!holdsInDomain(key, *converted)) CoreFoundation::CFPreferences::Value(key, converted);
    return;
  }
  if (holdsInFile(key, value)) return;
  mPrefsDict->Value(key, value);
  mIsDirty = true;
}

bool QelSmartPreferences::holdsInFile(const std::string& key, const Variant& value) const {
  if (!mPrefsDict->HasKey(key)) return false;
  const Variant stored = mPrefsDict->Value(key);
  // A caller may take the stored array, append to it and assign it back. The stored value has then
  // changed with it, so comparing contents would find no difference and the edit would never be
  // saved.
  const bool itself = isContainer(value) && stored == value;
  return !itself && sameSetting(stored, value, 0);
}

Variant QelSmartPreferences::Value(const std::string& key, const Variant& defaultValue) const {
  const Variant stored = mUseAppSupportFolder ? mPrefsDict->Lookup(key, defaultValue)
                                              : CoreFoundation::CFPreferences::VariantValue(key, defaultValue);
  if (sameShape(stored, defaultValue)) return stored;
  Helpers::Log("QelSmartPreferences.Value :: The setting \"" + key + "\" holds a value of another kind; its default is used",
               Helpers::kError);
  return defaultValue;
}

std::shared_ptr<VariantArray> QelSmartPreferences::ValueAsArray(const std::string& key) const {
  // Any kind fits a Nil default, so Value returns the stored value as it is and the kind is judged
  // here.
  const Variant value = Value(key, nullptr);
  if (value.IsNull()) return std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
  if (!value.IsArray()) return nullptr;
  auto array = value.ArrayValue();
  // In file mode this is the stored array itself: editing it does not set the dirty flag, so it
  // must be assigned back to be saved.
  if (array->ElementType == Variant::TypeVariant) return array;
  return std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, array->Items});
}

std::shared_ptr<Dictionary> QelSmartPreferences::ValueAsDict(const std::string& key) const {
  const Variant value = Value(key, nullptr);
  if (value.IsNull()) return std::make_shared<Dictionary>();
  return asDictionary(value);
}

void QelSmartPreferences::syncPrefsFile() {
  const bool dirty = IsDirty();
  // The folder is made only when there is something to save; a load leaves the disk as it was.
  auto folder = AppSupportFolder(mAppName, dirty);
  if (!folder || !folder->Exists()) return;
  auto file = folder->Child(kFileName);
  // A failed save keeps the flag set, so a later Sync tries again. A load merges into mPrefsDict,
  // so keys that the file lacks stay in memory.
  if (dirty) {
    if (XMLDictionary::SaveXML(mPrefsDict, *file, true, true))
      mIsDirty = false;
    else
      System::DebugLog("Can't save prefs at: " + file->NativePath());
  } else if (file->Exists() && !XMLDictionary::LoadXML(mPrefsDict, *file)) {
    System::DebugLog("Can't read prefs at: " + file->NativePath());
  }
}

std::shared_ptr<FolderItem> QelSmartPreferences::AppSupportFolder(const std::string& name, bool create) {
  if (name.empty()) throw RuntimeException();
  auto base = SpecialFolder::ApplicationData();
  if (!base || !base->Exists()) {
    System::DebugLog("Can't locate app data folder");
    return nullptr;
  }
  auto candidate = base->Child(name);
  if (!candidate) {
    System::DebugLog("Can't create App data folder at: " + (base->Path() / name).string());
    return nullptr;
  }
  if (!candidate->Exists()) {
    // The missing folder is returned rather than nil, so callers must test Exists themselves, as
    // syncPrefsFile does.
    if (!create) return candidate;
    candidate->CreateAsFolder();
    if (!candidate->Exists()) {
      System::DebugLog("Can't create App data folder at: " + candidate->NativePath());
      return nullptr;
    }
    // Runs only for a folder just made; an existing one keeps its permissions.
    candidate->Permissions(0700);  // the program's own folder is private to the user
  }
  if (candidate->Directory()) return candidate;
  System::DebugLog("App data folder not a dir at: " + candidate->NativePath());
  return nullptr;
}

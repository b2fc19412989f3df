/*
 * Reads and writes single settings in the current application's preference domain. A stored value
 * is first checked for being serializable, then handed to the platform, and a process-wide flag
 * records that changes wait until Sync succeeds. When the domain cannot be found, reads answer Nil
 * or the default and writes do nothing.
 */
#include "native/corefoundation/CFPreferences.h"

#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CFPreferences.h"
#include "platform/cf/CFPropertyList.h"
#include "platform/framework/runtime/DebugLog.h"

namespace CoreFoundation {

namespace {

bool mDirty = false;

// The platform's current-application domain, through the system bundle.
CFStringRef GetCurrentApplication() {
  auto pointer = SystemSymbol("com.apple.Carbon", "kCFPreferencesCurrentApplication");
  if (pointer == nullptr) System::DebugLog("CFPreferences: no current-application domain; settings will not be kept.");
  return pointer == nullptr ? nullptr : *static_cast<const CFStringRef*>(pointer);
}

// The domain, looked up once.
CFStringRef CurrentApplication() {
  static const CFStringRef domain = GetCurrentApplication();
  return domain;
}

CFStringRef text(const CFString& key) { return static_cast<CFStringRef>(key.Handle()); }

bool isPropertyList(CFTypeRef value) {
  // Serializing is the test itself: the platform returns no data for a value that does not fit a
  // property list. The bytes are released unused.
  CFDataRef bytes = CFPropertyListCreateData(nullptr, value, kCFPropertyListBinaryFormat_v1_0, 0, nullptr);
  if (bytes == nullptr) return false;
  CFRelease(bytes);
  return true;
}

}  // namespace

std::shared_ptr<CFPropertyList> CFPreferences::Value(const std::string& key) {
  if (CurrentApplication() == nullptr) return nullptr;
  CFPropertyListRef stored = CFPreferencesCopyAppValue(text(CFString(key)), CurrentApplication());
  if (stored == nullptr) return nullptr;
  // The copied value is owned, so the wrapper takes over its release. A value of a kind outside
  // property lists answers Nil.
  return std::dynamic_pointer_cast<CFPropertyList>(CFType::NewObject(stored, true, 0));
}

void CFPreferences::Value(const std::string& key, const std::shared_ptr<CFPropertyList>& value) {
  CFTypeRef reference = value == nullptr ? nullptr : value->Handle();
  if (CurrentApplication() == nullptr) return;
  // The check comes before the store call, so a rejected value leaves both the setting and the
  // dirty flag as they were. A null reference skips it because it means removal.
  if (reference != nullptr && !isPropertyList(reference)) {
    throw UnsupportedFormatException("CFPreferences: the value of " + key + " is no property list.");
  }
  CFPreferencesSetAppValue(text(CFString(key)), reference, CurrentApplication());
  mDirty = true;
}

Variant CFPreferences::VariantValue(const std::string& key, const Variant& defaultValue) {
  auto stored = Value(key);
  // An empty wrapper counts as absent and also gives the default.
  if (stored == nullptr || stored->IsNULL()) return defaultValue;
  return stored->VariantValue();
}

bool CFPreferences::Sync() {
  if (CurrentApplication() == nullptr) return false;
  if (!CFPreferencesAppSynchronize(CurrentApplication())) {
    System::DebugLog("CFPreferences: the settings could not be written.");
    return false;
  }
  // Cleared only after a successful write, so a failed one can be tried again and Dirty still
  // answers true.
  mDirty = false;
  return true;
}

bool CFPreferences::Dirty() { return mDirty; }

std::string CFPreferences::SetAsideUnreadable() {
  if (CurrentApplication() == nullptr) return "";
  return cf::setAsideUnreadableDomain(CurrentApplication());
}

std::string CFPreferences::Trouble() {
  if (CurrentApplication() == nullptr) return "";
  return cf::domainTrouble(CurrentApplication());
}

}  // namespace CoreFoundation

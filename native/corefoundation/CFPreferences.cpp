#include "native/corefoundation/CFPreferences.h"

#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CFPreferences.h"
#include "platform/cf/CFPropertyList.h"
#include "platform/framework/DebugLog.h"

namespace CoreFoundation {

namespace {

bool dirty = false;

// The platform's current-application domain, looked up once through the system bundle.
CFStringRef currentApplication() {
  static const CFStringRef domain = [] {
    auto pointer = CFBundle::WithIdentifier("com.apple.Carbon")->DataPointerNotRetained("kCFPreferencesCurrentApplication");
    if (pointer == nullptr) System::DebugLog("CFPreferences: no current-application domain; settings will not be kept.");
    return pointer == nullptr ? nullptr : *static_cast<const CFStringRef*>(pointer);
  }();
  return domain;
}

CFStringRef text(const CFString& key) { return static_cast<CFStringRef>(key.Handle()); }

bool isPropertyList(CFTypeRef value) {
  CFDataRef bytes = CFPropertyListCreateData(nullptr, value, kCFPropertyListBinaryFormat_v1_0, 0, nullptr);
  if (bytes == nullptr) return false;
  CFRelease(bytes);
  return true;
}

}  // namespace

std::shared_ptr<CFPropertyList> CFPreferences::Value(const std::string& key) {
  if (currentApplication() == nullptr) return nullptr;
  CFPropertyListRef stored = CFPreferencesCopyAppValue(text(CFString(key)), currentApplication());
  if (stored == nullptr) return nullptr;
  return std::dynamic_pointer_cast<CFPropertyList>(CFType::NewObject(stored, true, 0));
}

void CFPreferences::Value(const std::string& key, const std::shared_ptr<CFPropertyList>& value) {
  CFTypeRef reference = value == nullptr ? nullptr : value->Handle();
  if (currentApplication() == nullptr) return;
  if (reference != nullptr && !isPropertyList(reference)) {
    throw UnsupportedFormatException("CFPreferences: the value of " + key + " is no property list.");
  }
  CFPreferencesSetAppValue(text(CFString(key)), reference, currentApplication());
  dirty = true;
}

Variant CFPreferences::VariantValue(const std::string& key, const Variant& defaultValue) {
  auto stored = Value(key);
  if (stored == nullptr || stored->IsNULL()) return defaultValue;
  return stored->VariantValue();
}

bool CFPreferences::Sync() {
  if (currentApplication() == nullptr) return false;
  if (!CFPreferencesAppSynchronize(currentApplication())) {
    System::DebugLog("CFPreferences: the settings could not be written.");
    return false;
  }
  dirty = false;
  return true;
}

bool CFPreferences::Dirty() { return dirty; }

}  // namespace CoreFoundation

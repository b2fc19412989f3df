#include "platform/cf/CFPreferences.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/CFPropertyList.h"
#include "platform/objc/Strings.h"

#include <cstdio>
#include <string>

namespace {

id defaults() { return objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()); }

id currentApplication() {
  id identifier = objc::send<id, "bundleIdentifier">(objc::send<id, "mainBundle">(objc::cls<"NSBundle">()));
  if (objc::send<unsigned long, "length">(identifier) > 0) return identifier;
  return objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">()));
}

id domainName(CFStringRef applicationID) {
  if (applicationID == nullptr || CFEqual(applicationID, kCFPreferencesCurrentApplication)) return currentApplication();
  return cf::object(applicationID);
}

id domain(CFStringRef applicationID) {
  return objc::send<id, "persistentDomainForName:">(defaults(), domainName(applicationID));
}

// A deep immutable copy, so that later changes to the caller's containers do not reach the preferences.
id storedCopy(CFPropertyListRef value) {
  CFDataRef bytes = CFPropertyListCreateData(nullptr, value, kCFPropertyListBinaryFormat_v1_0, 0, nullptr);
  if (bytes == nullptr) return nullptr;
  CFPropertyListRef copy = CFPropertyListCreateFromXMLData(nullptr, bytes, kCFPropertyListImmutable, nullptr);
  CFRelease(bytes);
  return objc::send<id, "autorelease">(cf::object(copy));
}

}  // namespace

extern "C" {

CFPropertyListRef CFPreferencesCopyAppValue(CFStringRef key, CFStringRef applicationID) {
  if (key == nullptr) return nullptr;
  return cf::retained(objc::send<id, "objectForKey:">(domain(applicationID), cf::object(key)));
}

void CFPreferencesSetAppValue(CFStringRef key, CFPropertyListRef value, CFStringRef applicationID) {
  if (key == nullptr) return;
  id stored = value == nullptr ? nullptr : storedCopy(value);
  if (value != nullptr && stored == nullptr) {
    std::fprintf(stderr, "preferences: the value for \"%s\" is not a property list and was not stored\n",
                 objc::text(cf::object(key)).c_str());
    return;
  }
  cf::attempt([&] {
    id values = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
    if (id before = domain(applicationID)) objc::send<void, "addEntriesFromDictionary:">(values, before);
    if (stored == nullptr)
      objc::send<void, "removeObjectForKey:">(values, cf::object(key));
    else
      objc::send<void, "setObject:forKey:">(values, stored, cf::object(key));
    objc::send<void, "setPersistentDomain:forName:">(defaults(), values, domainName(applicationID));
  });
}

Boolean CFPreferencesAppSynchronize(CFStringRef) {
  return cf::attempt(false, [] { return objc::send<BOOL, "synchronize">(defaults()) != 0; });
}

}  // extern "C"

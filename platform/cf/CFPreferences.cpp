#include "platform/cf/CFPreferences.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/CFPropertyList.h"
#include "platform/cf/PropertyListXML.h"
#include "platform/objc/Strings.h"

#include <cstdio>
#include <string>

extern "C" id GSDefaultsRootForUser(id userName);
extern "C" id NSUserName(void);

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

// A deep immutable copy, so that later changes to the caller's containers do not reach the
// preferences.
id storedCopy(CFPropertyListRef value) {
  CFDataRef bytes = CFPropertyListCreateData(nullptr, value, kCFPropertyListBinaryFormat_v1_0, 0, nullptr);
  if (bytes == nullptr) return nullptr;
  CFPropertyListRef copy = CFPropertyListCreateFromXMLData(nullptr, bytes, kCFPropertyListImmutable, nullptr);
  CFRelease(bytes);
  return objc::send<id, "autorelease">(cf::object(copy));
}

// Whether the domain's file holds the domain as it stands: GNUstep's synchronize can answer YES
// after it failed to write the database.
bool fileHolds(CFStringRef applicationID) {
  id file = objc::send<id, "stringByAppendingPathComponent:">(GSDefaultsRootForUser(NSUserName()),
                                                              domainName(applicationID));
  file = objc::send<id, "stringByAppendingPathExtension:">(file, objc::string("plist"));
  id written = objc::send<id, "dictionaryWithContentsOfFile:">(objc::cls<"NSDictionary">(), file);
  id values = domain(applicationID);
  if (values == nullptr || objc::send<unsigned long, "count">(values) == 0) {
    return written == nullptr || objc::send<unsigned long, "count">(written) == 0;
  }
  return objc::send<BOOL, "isEqual:">(values, written) != 0;
}

}  // namespace

extern "C" {

CFPropertyListRef CFPreferencesCopyAppValue(CFStringRef key, CFStringRef applicationID) {
  if (key == nullptr) return nullptr;
  id stored = objc::send<id, "objectForKey:">(domain(applicationID), cf::object(key));
  return stored == nullptr ? nullptr : cf::retained(stored);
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

Boolean CFPreferencesAppSynchronize(CFStringRef applicationID) {
  // The defaults' file is XML: characters beyond the Basic Multilingual Plane go in as themselves.
  cf::installPropertyListWriter();
  return cf::attempt(false, [&] {
    // GNUstep writes only domains it knows to be changed: one a failed write left behind is set again.
    id values = domain(applicationID);
    if (values != nullptr && !fileHolds(applicationID)) {
      objc::send<void, "setPersistentDomain:forName:">(defaults(), values, domainName(applicationID));
    }
    return objc::send<BOOL, "synchronize">(defaults()) != 0 && fileHolds(applicationID);
  });
}

}  // extern "C"

// NSUserDefaults' URL values, kept as their absolute strings, forced values (none here), and files
// that hold characters beyond the Basic Multilingual Plane as themselves.
#include "platform/system/Installers.h"

#include "platform/cf/PropertyListXML.h"
#include "platform/system/ShimSupport.h"

namespace systemshims {

namespace {

id urlForKey(id self, SEL, id key) {
  id stored = objc::send<id, "stringForKey:">(self, key);
  if (stored == nullptr) return nullptr;
  return objc::send<id, "URLWithString:">(objc::cls<"NSURL">(), stored);
}

void setURLForKey(id self, SEL, id url, id key) {
  if (url == nullptr) {
    objc::send<void, "removeObjectForKey:">(self, key);
    return;
  }
  objc::send<void, "setObject:forKey:">(self, objc::send<id, "absoluteString">(url), key);
}

BOOL objectIsForcedForKey(id, SEL, id) { return NO; }

}  // namespace

void installDefaults() {
  Class defaults = objc::lookUpClass("NSUserDefaults");
  addMethod(defaults, "URLForKey:", urlForKey, "@@:@");
  addMethod(defaults, "setURL:forKey:", setURLForKey, "v@:@@");
  addMethod(defaults, "objectIsForcedForKey:", objectIsForcedForKey, "C@:@");
  cf::installPropertyListWriter();
}

}  // namespace systemshims

// NSPrinter answers only for printers it lists: GNUstep makes a printer object for any name.
#include "platform/system/Installers.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/system/ShimSupport.h"

namespace systemshims {

namespace {

// GNUstep's own implementations, kept for the calls that pass the check. A filled platformWithName
// also marks the installation as done.
IMP platformWithName = nullptr;
IMP platformWithType = nullptr;

// A nil text or list counts as not listed. Names are compared by equality, so the whole name must
// match.
bool listed(id list, id text) {
  return text != nullptr && list != nullptr && objc::send<BOOL, "containsObject:">(list, text);
}

// Self is the printer class, so printerNames is a class message. An unlisted name ends in nil
// before GNUstep can make an object for it.
id printerWithName(id self, SEL selector, id name) {
  return objc::guard<id>(nullptr, [&]() -> id {
    if (!listed(objc::send<id, "printerNames">(self), name)) return nullptr;
    return callImplementation<id>(platformWithName, self, selector, name);
  });
}

id printerWithType(id self, SEL selector, id type) {
  return objc::guard<id>(nullptr, [&]() -> id {
    if (!listed(objc::send<id, "printerTypes">(self), type)) return nullptr;
    return callImplementation<id>(platformWithType, self, selector, type);
  });
}

// Only reads the current implementation, so it must run before replaceMethod; afterwards it would
// return the replacement.
IMP keep(Class meta, const char* name) {
  Method method = class_getInstanceMethod(meta, objc::selector(name));
  return method == nullptr ? nullptr : method_getImplementation(method);
}

}  // namespace

void installPrinter() {
  Class meta = metaclassOf(objc::lookUpClass("NSPrinter"));
  if (meta == nullptr || platformWithName != nullptr) return;
  platformWithName = keep(meta, "printerWithName:");
  platformWithType = keep(meta, "printerWithType:");
  if (platformWithName != nullptr) replaceMethod(meta, "printerWithName:", printerWithName, "@@:@");
  if (platformWithType != nullptr) replaceMethod(meta, "printerWithType:", printerWithType, "@@:@");
}

}  // namespace systemshims

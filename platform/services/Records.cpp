#include "platform/services/Records.h"

#include "platform/framework/SymbolRegistry.h"
#include "platform/objc/Strings.h"

namespace services {

std::string ConstantText(const char* name) {
  void* address = SymbolRegistry::Variable("Cocoa.framework", name);
  return address == nullptr ? std::string() : objc::text(*static_cast<id*>(address));
}

// GNU's class_replaceMethod replaces an inherited method where it is defined, for every class
// that inherits it; and it writes a replacement in a class that has had no message yet into the
// dispatch table that all such classes share. So the target gets its own table first (its
// +initialize runs), and the method is added to the target itself unless it defines one already.
void ReplaceClassMethod(Class target, const char* name, IMP implementation, const char* types) {
  objc::send<id, "self">(objc::asId(target));
  Class meta = object_getClass(objc::asId(target));
  SEL selector = objc::selector(name);
  if (!class_addMethod(meta, selector, implementation, types)) class_replaceMethod(meta, selector, implementation, types);
}

void ReplaceInitialize(Class target, IMP implementation) {
  class_replaceMethod(object_getClass(objc::asId(target)), objc::selector("initialize"), implementation, "v@:");
}

id AllocateInstance(Class made, SEL allocWithZone, void* zone) {
  Method root = class_getClassMethod(objc::cls<"NSObject">(), allocWithZone);
  return reinterpret_cast<id (*)(Class, SEL, void*)>(reinterpret_cast<void (*)()>(method_getImplementation(root)))(
      made, allocWithZone, zone);
}

void deallocAsRoot(id instance, SEL dealloc) {
  IMP root = class_getMethodImplementation(objc::cls<"NSObject">(), dealloc);
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(root))(instance, dealloc);
}

}  // namespace services

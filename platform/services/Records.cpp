#include "platform/services/Records.h"

#include "platform/framework/runtime/SymbolRegistry.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

namespace services {

std::string ConstantText(const char* name) {
  void* address = SymbolRegistry::Variable("Cocoa.framework", name);
  return address == nullptr ? std::string() : objc::text(*static_cast<id*>(address));
}

// A replacement written in a class that has had no message yet lands in the dispatch table that all
// such classes share; so the target gets its own table first (its +initialize runs).
void ReplaceClassMethod(Class target, const char* name, IMP implementation, const char* types) {
  objc::send<id, "self">(objc::asId(target));
  objc::putMethod(object_getClass(objc::asId(target)), name, implementation, types);
}

void ReplaceInitialize(Class target, IMP implementation) {
  objc::putMethod(object_getClass(objc::asId(target)), "initialize", implementation, "v@:");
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

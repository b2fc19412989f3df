#include "platform/framework/mends/MutableContents.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

IMP platformArrayContents = nullptr;
IMP platformDictionaryContents = nullptr;

// The platform's answer (+1) when it is of the mutable class, else a mutable copy of it.
id mutableOf(id read, Class mutableClass) {
  if (read == nullptr) return nullptr;
  return objc::guard(read, [&] {
    if (objc::send<BOOL, "isKindOfClass:">(read, mutableClass) != 0) return read;
    id copy = objc::send<id, "mutableCopy">(read);
    objc::send<void, "release">(read);
    return copy;
  });
}

// The platform's initialiser, called as it is: a native exception it raises unwinds as GNUstep's
// own would, to the sender's guard.
id platformContents(IMP platform, id self, SEL selector, id url) {
  return reinterpret_cast<id (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platform))(self, selector, url);
}

id arrayContents(id self, SEL selector, id url) {
  return mutableOf(platformContents(platformArrayContents, self, selector, url), objc::cls<"NSMutableArray">());
}

id dictionaryContents(id self, SEL selector, id url) {
  return mutableOf(platformContents(platformDictionaryContents, self, selector, url), objc::cls<"NSMutableDictionary">());
}

// Gives the mutable class an implementation of its own, the one it had (its parent's) kept.
IMP override(Class mutableClass, IMP replacement) {
  SEL selector = objc::sel<"initWithContentsOfURL:">();
  Method had = mutableClass == nullptr ? nullptr : class_getInstanceMethod(mutableClass, selector);
  if (had == nullptr) return nullptr;
  IMP platform = method_getImplementation(had);
  if (!class_addMethod(mutableClass, selector, replacement, method_getTypeEncoding(had)))
    objc::replaceMethod(mutableClass, "initWithContentsOfURL:", replacement);
  return platform;
}

}  // namespace

void installMutableContents() {
  if (platformArrayContents != nullptr || platformDictionaryContents != nullptr) return;
  platformArrayContents = override(objc::lookUpClass("NSMutableArray"), objc::implementation(arrayContents));
  platformDictionaryContents = override(objc::lookUpClass("NSMutableDictionary"), objc::implementation(dictionaryContents));
}

}  // namespace appkit

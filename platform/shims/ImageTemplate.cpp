#include "platform/shims/ImageTemplate.h"

#include "platform/objc/Message.h"

#include <unordered_set>

namespace shims {

namespace {

std::unordered_set<id>& templates() {
  static std::unordered_set<id> images;
  return images;
}

IMP platformDealloc = nullptr;

void setTemplate(id self, SEL, BOOL value) {
  if (value) templates().insert(self);
  else templates().erase(self);
}

BOOL isTemplate(id self, SEL) { return templates().count(self) != 0 ? YES : NO; }

// A freed image's address may be reused by a new one, which must not inherit the flag.
void dealloc(id self, SEL s) {
  templates().erase(self);
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(platformDealloc))(self, s);
}

}  // namespace

void installImageTemplate() {
  Class image = objc::lookUpClass("NSImage");
  if (image == nullptr || class_getInstanceMethod(image, objc::selector("isTemplate")) != nullptr) return;
  class_addMethod(image, objc::selector("setTemplate:"), objc::implementation(setTemplate), "v@:c");
  class_addMethod(image, objc::selector("isTemplate"), objc::implementation(isTemplate), "c@:");
  platformDealloc = class_replaceMethod(image, objc::selector("dealloc"), objc::implementation(dealloc), "v@:");
}

}  // namespace shims

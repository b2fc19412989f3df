/*
 * Puts a nil check in front of NSImage's removeRepresentation:, so nil removes nothing; other
 * representations go on to the saved platform implementation.
 */
#include "platform/shims/ImageRepresentations.h"

#include "platform/objc/Message.h"

namespace shims {

namespace {

IMP platformRemove = nullptr;

void removeRepresentation(id self, SEL s, id representation) {
  if (representation == nil) return;
  reinterpret_cast<void (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformRemove))(self, s, representation);
}

}  // namespace

void installImageRepresentations() {
  Class image = objc::lookUpClass("NSImage");
  Method method = image == nullptr ? nullptr : class_getInstanceMethod(image, objc::selector("removeRepresentation:"));
  if (method == nullptr) return;
  // Must run only once: a second run would save our own function as platformRemove, which would
  // then call itself without end.
  platformRemove = method_setImplementation(method, objc::implementation(removeRepresentation));
}

}  // namespace shims

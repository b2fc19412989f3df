/*
 * Wraps NSImage's removeRepresentation: so that a nil argument returns at once and anything else
 * goes on to the implementation that was replaced.
 */
#include "platform/framework/mends/ImageRepresentations.h"

#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

IMP platformRemove = nullptr;

void removeRepresentation(id self, SEL s, id representation) {
  if (representation == nil) return;
  reinterpret_cast<void (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformRemove))(self, s, representation);
}

}  // namespace

void installImageRepresentations() {
  // Replacing twice would leave platformRemove pointing at our own function, which would then call
  // itself without end.
  if (platformRemove != nullptr) return;
  platformRemove = objc::replaceMethod(objc::lookUpClass("NSImage"), "removeRepresentation:",
                                       objc::implementation(removeRepresentation));
}

}  // namespace appkit

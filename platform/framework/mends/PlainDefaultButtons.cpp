/*
 * Wraps NSButtonCell's key equivalent setter: the platform's own runs first, then the return arrow
 * it may have put on the cell is taken off again.
 */
#include "platform/framework/mends/PlainDefaultButtons.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

namespace appkit {

namespace {

constexpr unsigned long kNoImage = 0;

IMP platformSetKeyEquivalent = nullptr;

bool isReturnArrow(id image) {
  return image != nullptr && objc::text(objc::send<id, "name">(image)).starts_with("common_ret");
}

// The platform's call stays outside the guard, so an exception it raises reaches the sender; only
// the clean-up after it is guarded.
void setKeyEquivalent(id cell, SEL selector, id key) {
  reinterpret_cast<void (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformSetKeyEquivalent))(cell, selector, key);
  objc::guard([cell] {
    // A cell showing some other picture keeps it, along with its alternate image and image
    // position.
    if (!isReturnArrow(objc::send<id, "image">(cell))) return;
    objc::send<void, "setImage:">(cell, static_cast<id>(nullptr));
    if (isReturnArrow(objc::send<id, "alternateImage">(cell)))
      objc::send<void, "setAlternateImage:">(cell, static_cast<id>(nullptr));
    objc::send<void, "setImagePosition:">(cell, kNoImage);
  });
}

}  // namespace

void showDefaultButtonsPlain() {
  // Replacing twice would save this file's function as the platform's, and it would then call
  // itself without end.
  if (platformSetKeyEquivalent != nullptr) return;
  platformSetKeyEquivalent = objc::replaceMethod(objc::lookUpClass("NSButtonCell"), "setKeyEquivalent:",
                                                 objc::implementation(setKeyEquivalent));
}

}  // namespace appkit

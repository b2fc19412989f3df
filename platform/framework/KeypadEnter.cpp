/*
 * Makes the keypad's Enter click an enabled NSButton that receives the key, by replacing the
 * class's keyDown: once; other keys go on to the implementation that was there before.
 */
#include "platform/framework/KeypadEnter.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

namespace {

constexpr const char* kEnter = "\x03";  // NSEnterCharacter

// Filled by Take with the implementation it replaced, which keyDown needs for passing keys on.
IMP platformKeyDown = nullptr;

void keyDown(id button, SEL selector, id event) {
  const bool enter = objc::guard(false, [button, event] {
    return objc::send<BOOL, "isEnabled">(button) != 0 && objc::text(objc::send<id, "characters">(event)) == kEnter;
  });
  if (enter) return objc::send<void, "performClick:">(button, button);
  objc::callImplementation<void>(platformKeyDown, button, selector, event);
}

}  // namespace

void KeypadEnter::Take() {
  static const bool taken = [] {
    platformKeyDown = objc::replaceMethod(objc::cls<"NSButton">(), "keyDown:", objc::implementation(keyDown));
    return true;
  }();
  (void)taken;
}

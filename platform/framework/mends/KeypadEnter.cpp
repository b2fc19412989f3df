/*
 * Replaces NSButton's keyDown: so that a lone keypad Enter character clicks an enabled button,
 * while other keys go on to the implementation that was replaced.
 */
#include "platform/framework/mends/KeypadEnter.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

namespace {

constexpr unsigned short kEnter = 0x03;  // NSEnterCharacter

IMP platformKeyDown = nullptr;

void keyDown(id button, SEL selector, id event) {
  const bool enter = objc::guard(false, [button, event] {
    id characters = objc::send<id, "characters">(event);
    // The length is tested before characterAtIndex:, which raises on an empty string. A disabled
    // button's Enter is left to the platform's method.
    return objc::send<BOOL, "isEnabled">(button) != 0 && objc::send<unsigned long, "length">(characters) == 1 &&
           objc::send<unsigned short, "characterAtIndex:">(characters, 0UL) == kEnter;
  });
  if (enter) return objc::guard([button] { objc::send<void, "performClick:">(button, button); });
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

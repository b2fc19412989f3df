/*
 * Text views' keyDown: is replaced so that control character chords end there, while other keys
 * reach the saved platform implementation.
 */
#include "platform/framework/mends/ChordKeys.h"

#include "platform/framework/gui/KeyText.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

namespace {

IMP platformKeyDown = nullptr;

void keyDown(id view, SEL selector, id event) {
  if (objc::guard(false, [event] { return IsControlCharacterChord(event); })) return;
  objc::callImplementation<void>(platformKeyDown, view, selector, event);
}

}  // namespace

void ChordKeys::Take() {
  // The initializer runs once, so platformKeyDown cannot end up holding keyDown itself, which
  // would recurse.
  static const bool taken = [] {
    platformKeyDown = objc::replaceMethod(objc::cls<"NSTextView">(), "keyDown:", objc::implementation(keyDown));
    return true;
  }();
  (void)taken;
}

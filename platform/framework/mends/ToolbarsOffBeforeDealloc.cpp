/*
 * Replaces NSWindow's dealloc with one that removes any toolbar first and then runs the platform's
 * dealloc.
 */
#include "platform/framework/mends/ToolbarsOffBeforeDealloc.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

namespace {

IMP platformDealloc = nullptr;

void dealloc(id window, SEL selector) {
  objc::guard([window] {
    const objc::AutoreleasePool pool;
    if (objc::send<id, "toolbar">(window) != nullptr) objc::send<void, "setToolbar:">(window, static_cast<id>(nullptr));
  });
  // Must come last: the window is gone afterwards, and the pool above has already drained.
  objc::callImplementation<void>(platformDealloc, window, selector);
}

}  // namespace

void ToolbarsOffBeforeDealloc::Take() {
  // Replacing twice would make dealloc its own original.
  static const bool taken = [] {
    platformDealloc = objc::replaceMethod(objc::cls<"NSWindow">(), "dealloc", objc::implementation(dealloc));
    return platformDealloc != nullptr;
  }();
  (void)taken;
}

/*
 * Wraps runModalForWindow: so that a session returning during a quit stops the one still running
 * around it, whose own call then does the same, until none is left.
 */
#include "platform/framework/mends/ModalSessionsOnQuit.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

IMP platformRunModal = nullptr;

long runModalForWindow(id app, SEL selector, id window) {
  long answer = reinterpret_cast<long (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformRunModal))(app, selector, window);
  if (quitting() && objc::send<id, "modalWindow">(app) != nullptr) {
    objc::send<void, "stopModal">(app);
    // The enclosing session may be waiting for an event, and notices the stop only once it wakes.
    wakeEventLoop();
  }
  return answer;
}

}  // namespace

void endEnclosingModalSessionsOnQuit() {
  static const bool replaced = [] {
    platformRunModal =
        objc::replaceMethod(objc::cls<"NSApplication">(), "runModalForWindow:", objc::implementation(runModalForWindow));
    return true;
  }();
  (void)replaced;
}

}  // namespace appkit

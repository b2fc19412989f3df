/*
 * Sends each application event through a guard around the sendEvent: implementation found at
 * installation.
 */
#include "platform/framework/mends/DispatchFailures.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

IMP platformSendEvent = nullptr;

void sendEvent(id app, SEL selector, id event) {
  objc::guard([&] { objc::callImplementation<void>(platformSendEvent, app, selector, event); });
}

}  // namespace

void reportDispatchFailures() {
  static const bool taken = [] {
    // A replacement made after this one would run outside the guard, so its own exceptions would
    // not be caught here.
    platformSendEvent = objc::replaceMethod(objc::cls<"NSApplication">(), "sendEvent:", objc::implementation(sendEvent));
    return true;
  }();
  static_cast<void>(taken);
}

}  // namespace appkit

#include "platform/framework/mends/DispatchFailures.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <exception>
#include <string>

namespace appkit {

namespace {

IMP platformSendEvent = nullptr;
IMP platformNextEvent = nullptr;

bool endsAModalSession(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return std::string(e.what()).rfind("NSAbortModalException: ", 0) == 0;
  } catch (...) {
    return false;
  }
}

template <class Body>
void dispatching(Body body) {
  std::exception_ptr failure;
  try {
    body();
  } catch (...) {
    failure = objc::caughtFailure();
  }
  if (!failure) return;
  if (endsAModalSession(failure)) objc::raiseNative(failure);
  objc::reportUnhandled(failure);
}

void sendEvent(id app, SEL selector, id event) {
  dispatching([&] { objc::callImplementation<void>(platformSendEvent, app, selector, event); });
}

id nextEvent(id app, SEL selector, unsigned long mask, id until, id mode, BOOL dequeue) {
  id event = nullptr;
  dispatching([&] { event = objc::callImplementation<id>(platformNextEvent, app, selector, mask, until, mode, dequeue); });
  return event;
}

}  // namespace

void reportDispatchFailures() {
  static const bool taken = [] {
    Class application = objc::cls<"NSApplication">();
    platformSendEvent = objc::replaceMethod(application, "sendEvent:", objc::implementation(sendEvent));
    platformNextEvent =
        objc::replaceMethod(application, "nextEventMatchingMask:untilDate:inMode:dequeue:", objc::implementation(nextEvent));
    return true;
  }();
  static_cast<void>(taken);
}

}  // namespace appkit

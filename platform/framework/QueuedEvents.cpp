#include "platform/framework/QueuedEvents.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

extern "C" id GSCurrentServer(void);

namespace appkit {

namespace {

IMP platformReceived = nullptr;
Ivar eventQueue = nullptr;

unsigned long queued(id server) {
  id queue = object_getIvar(server, eventQueue);
  return queue == nullptr ? 0 : objc::send<unsigned long, "count">(queue);
}

// The X source's handler, run by the run loop (with a mode) or by GNUstep before it looks at the
// queue itself (without one, and then nothing is waiting).
void received(id server, SEL selector, void* data, long type, void* extra, id mode) {
  const unsigned long before = objc::guard(0UL, [server] { return queued(server); });
  objc::callImplementation<void>(platformReceived, server, selector, data, type, extra, mode);
  objc::guard([&] {
    if (mode != nullptr && queued(server) > before) wakeRunLoop();
  });
}

}  // namespace

void serveQueuedEvents() {
  id server = GSCurrentServer();
  if (server == nullptr) return;
  eventQueue = class_getInstanceVariable(objc_getClass("GSDisplayServer"), "event_queue");
  if (eventQueue == nullptr) return;
  platformReceived = objc::replaceMethod(object_getClass(server), "receivedEvent:type:extra:forMode:",
                                         objc::implementation(received));
}

}  // namespace appkit

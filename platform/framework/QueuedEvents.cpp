#include "platform/framework/QueuedEvents.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"

extern "C" id GSCurrentServer(void);

namespace appkit {

namespace {

using Received = void (*)(id, SEL, void*, long, void*, id);

Received platformReceived = nullptr;
Ivar eventQueue = nullptr;

unsigned long queued(id server) {
  id queue = object_getIvar(server, eventQueue);
  return queue == nullptr ? 0 : objc::send<unsigned long, "count">(queue);
}

// The X source's handler, run by the run loop (with a mode) or by GNUstep before it looks at the
// queue itself (without one, and then nothing is waiting).
void received(id server, SEL selector, void* data, long type, void* extra, id mode) {
  const unsigned long before = objc::guard(0UL, [server] { return queued(server); });
  platformReceived(server, selector, data, type, extra, mode);
  objc::guard([&] {
    if (mode != nullptr && queued(server) > before) wakeRunLoop();
  });
}

}  // namespace

void serveQueuedEvents() {
  id server = GSCurrentServer();
  if (server == nullptr) return;
  eventQueue = class_getInstanceVariable(objc_getClass("GSDisplayServer"), "event_queue");
  Method method = class_getInstanceMethod(object_getClass(server), objc::selector("receivedEvent:type:extra:forMode:"));
  if (eventQueue == nullptr || method == nullptr) return;
  platformReceived = reinterpret_cast<Received>(
      reinterpret_cast<void (*)()>(method_setImplementation(method, objc::implementation(received))));
}

}  // namespace appkit

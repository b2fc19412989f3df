#include "platform/framework/mends/QueuedEvents.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <algorithm>
#include <utility>
#include <vector>

extern "C" id GSCurrentServer(void);

namespace appkit {

namespace {

IMP platformReceived = nullptr;
Ivar eventQueue = nullptr;
std::vector<void (*)(id server, unsigned long from)>& readHandlers() {
  static auto* handlers = new std::vector<void (*)(id server, unsigned long from)>;
  return *handlers;
}
// How deep the handler is: GNUstep may run the loop while it handles an event (a click that
// activates the application waits for a reply from another process), and the events read then are
// queued before the one being handled.
int depth = 0;
bool nested = false;

id queueOf(id server) { return eventQueue == nullptr ? nullptr : object_getIvar(server, eventQueue); }

unsigned long queued(id server) {
  id queue = queueOf(server);
  return queue == nullptr ? 0 : objc::send<unsigned long, "count">(queue);
}

// Mouse, key and scroll-wheel events: what the user did, stamped with the server's time.
bool isInput(id event) {
  const unsigned long type = objc::send<unsigned long, "type">(event);
  return (type >= 1 && type <= 12) || type == 22 || (type >= 25 && type <= 27);
}

double stamp(id event) { return objc::send<double, "timestamp">(event); }

// The press (mouse down, key down) that `release` ends, of the same button or key: whether
// `event` is it.
bool presses(id event, id release) {
  constexpr unsigned long kLeftUp = 2, kRightUp = 4, kKeyUp = 11, kOtherUp = 26;  // each press is one less
  const unsigned long type = objc::send<unsigned long, "type">(release);
  const bool key = type == kKeyUp;
  if (!key && type != kLeftUp && type != kRightUp && type != kOtherUp) return false;
  if (objc::send<unsigned long, "type">(event) != type - 1) return false;
  if (key) return objc::send<unsigned short, "keyCode">(event) == objc::send<unsigned short, "keyCode">(release);
  return type != kOtherUp || objc::send<long, "buttonNumber">(event) == objc::send<long, "buttonNumber">(release);
}

// The server stamps in milliseconds: a release sent with its press (as xdotool and tap-to-click
// send them) has the press's stamp, and goes after the press.
void releasesAfterPresses(std::vector<id>& events) {
  for (auto release = events.begin(); release != events.end();) {
    auto press = release + 1;
    while (press != events.end() && stamp(*press) == stamp(*release) && !presses(*press, *release)) ++press;
    if (press == events.end() || stamp(*press) != stamp(*release)) ++release;
    else std::rotate(release, release + 1, press + 1);  // the event now in its place is looked at next
  }
}

// Puts the input events queued from `from` on back in the order the server stamped them, each in
// one of the places input took; other events keep theirs.
void orderInput(id server, unsigned long from) {
  id queue = queueOf(server);
  const unsigned long count = queued(server);
  std::vector<unsigned long> places;
  std::vector<id> events;
  for (unsigned long i = from; i < count; ++i) {
    id event = objc::send<id, "objectAtIndex:">(queue, i);
    if (!isInput(event)) continue;
    places.push_back(i);
    events.push_back(objc::send<id, "retain">(event));
  }
  std::ranges::stable_sort(events, {}, stamp);
  releasesAfterPresses(events);
  for (std::size_t i = 0; i < places.size(); ++i) {
    objc::send<void, "replaceObjectAtIndex:withObject:">(queue, places[i], events[i]);
    objc::send<void, "release">(events[i]);
  }
}

// The X source's handler, run by the run loop (with a mode) or by GNUstep before it looks at the
// queue itself (without one, and then nothing is waiting).
void received(id server, SEL selector, void* data, unsigned type, void* extra, id mode) {
  const unsigned long before = objc::guard(0UL, [server] { return queued(server); });
  {
    struct Level {
      Level() { nested = nested || depth++ > 0; }
      ~Level() { --depth; }
    } level;
    objc::callImplementation<void>(platformReceived, server, selector, data, type, extra, mode);
  }
  objc::guard([&] {
    if (depth == 0 && std::exchange(nested, false) && queued(server) > before) orderInput(server, before);
    if (mode != nullptr && queued(server) > before) wakeRunLoop();
    for (auto* handler : readHandlers()) handler(server, before);
  });
}

}  // namespace

void serveQueuedEvents() {
  id server = GSCurrentServer();
  if (server == nullptr) return;
  eventQueue = class_getInstanceVariable(objc_getClass("GSDisplayServer"), "event_queue");
  platformReceived = objc::replaceMethod(object_getClass(server), "receivedEvent:type:extra:forMode:",
                                         objc::implementation(received));
}

void afterEventsRead(void (*handler)(id server, unsigned long from)) { readHandlers().push_back(handler); }

id queuedEventsOf(id server) { return queueOf(server); }

}  // namespace appkit

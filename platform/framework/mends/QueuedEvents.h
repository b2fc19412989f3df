// Events the display server reads are handled at once. GNUstep's X source reads the connection while
// the run loop asks whether it may block; the loop then runs the source, which queues the events,
// and waits again in the same pass: the queued events wait for the next input (the pointer moved by
// a pixel, a key, a timer), seconds or forever. A click or key that came while the program was busy
// was the one that waited. GNUstep may also run the loop while it handles an event, and queue the
// events read meanwhile before that one: a release before its press left the press's tracking
// waiting for ever. Those are put back in the order they happened.
#pragma once

#include "platform/objc/Message.h"

namespace appkit {

// Once the application object exists: every pass of the run loop that queues events from the X
// connection ends its wait, so the queue is looked at next.
void serveQueuedEvents();
// `handler` runs after each time the X source has handled what it read, after those added before it,
// with the place in the queue from which the events it queued then lie.
void afterEventsRead(void (*handler)(id server, unsigned long from));
// The display server's queue of events (a mutable array), or nil.
id queuedEventsOf(id server);

}  // namespace appkit

// GNUstep's own loops (a modal session's, a menu's tracking) hand events on and wait for them
// through the application as the program's loop does, with nothing of the program's above them: an
// exception raised there by GNUstep (a view's event handling, a timer, a drawing the run loop does)
// ran out of the loop, leaving a modal session open behind it, or, with nothing to catch it, reached
// GNUstep's panel of uncaught exceptions, which waits for a click. Here whatever the application's
// sendEvent: and nextEventMatchingMask:untilDate:inMode:dequeue: raise goes to the unhandled-exception
// handler and the loop goes on (without an event, for the wait); NSAbortModalException, by which
// abortModal ends a modal session, goes on to the session's loop.
#pragma once

namespace appkit {

// Later calls do nothing. Taken after every other mend of those methods, so that it wraps them too.
void reportDispatchFailures();

}  // namespace appkit

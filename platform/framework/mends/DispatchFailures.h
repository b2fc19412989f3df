// GNUstep's own loops (a modal session's, a menu's tracking) hand events on through the application
// as the program's loop does, with nothing of the program's above them: an exception raised in the
// handling of an event (by a view's mouseDown:, say) ran out of a modal session's loop and left the
// session open behind it. Here whatever the application's sendEvent: raises goes to the
// unhandled-exception handler and the loop goes on. (What the run loop runs of its own accord,
// timers, delayed performs, queued notifications and the windows' display, GNUstep catches and logs
// itself.)
#pragma once

namespace appkit {

// Later calls do nothing. Taken after every other mend of sendEvent:, so that it wraps them too.
void reportDispatchFailures();

}  // namespace appkit

// NSUserNotificationCenter, which GNUstep lacks: the one default centre, delivering through the
// desktop's notification server (NotificationBus). A notification shows the application's name
// and icon, its title as summary and its subtitle and informative text as body; a click on it
// activates it with type 1, its action button with type 2, and one the server closes leaves the
// delivered list. While the application is active the delegate is asked whether to show it.
// Scheduled notifications wait for their delivery date in the run loop.
#pragma once

namespace shims {

// Registers the class under its original name; later calls do nothing.
void installUserNotificationCenter();

}  // namespace shims

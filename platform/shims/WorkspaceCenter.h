// GNUstep's workspace notification center (-[NSWorkspace notificationCenter]) connects to the
// distributed notification center as it is made, which starts the gdnc daemon; and NSWorkspace is
// made early (the first menu validation that no responder answers asks the document controller,
// which asks the workspace), and -[NSApplication finishLaunching] posts to it. Here the center
// connects at its first post or observer made while a gdnc answers: from then on what it posts reaches
// other applications and comes back to its own observers, and their posts reach it, as before.
// While none runs, no other application can post or listen: a post goes to the center's own
// observers only, and no daemon is started. So it does, logged, while the daemon cannot be reached
// (registered but ending or stopped, or gone while connected): nothing raises to the caller.
#pragma once

namespace shims {

void installWorkspaceCenter();

}  // namespace shims

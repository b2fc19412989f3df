// Running applications over /proc: a subclass of NSRunningApplication whose instances stand for
// one process each (its pid, executable, launch date; terminated by signal, only processes of
// this user and never pid 1), and NSRunningApplication's class methods answering with them.
#pragma once

#include "platform/objc/Message.h"

#include <sys/types.h>

namespace systemshims {

// The one instance of the live process `pid` (the same object while it runs); nil when there is none.
id RunningApplicationForProcess(pid_t pid);
// A child we started and nobody else waits for: it is reaped once it has ended.
void AdoptLaunchedProcess(pid_t pid);
// The live processes of this user, as an autoreleased array of running applications.
id RunningApplicationsOfUser();

}  // namespace systemshims

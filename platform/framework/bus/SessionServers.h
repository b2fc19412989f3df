// The GNUstep daemons the programs of a session share: the pasteboard server (gpbs) and the
// distributed notification daemon (gdnc). Each is otherwise started on its first use while the user
// waits: the first read of the clipboard starts gpbs and waits for its notice that it is up, and the
// window server's handling of the first click starts gdnc; together a quarter second.
#pragma once

class SessionServers {
 public:
  // Starts those that do not run, in the background.
  static void Start();
  // Once Start has started the pasteboard server, waits until it has registered (at most 5 s), so
  // that a use meanwhile does not start another one and wait for it.
  static void AwaitPasteboard();
};

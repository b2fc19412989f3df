// An X server of the test's own (Xvfb) under a window manager (openbox), made the display of the
// processes the test starts while it lives, for a test that ends the server under a program.
#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedVariable.h"

#include <string>
#include <sys/types.h>

namespace app_testing {

class OwnXServer {
 public:
  // Once the window manager has taken the screen.
  OwnXServer();
  // A server stopped (SIGSTOP) goes on first, to end.
  ~OwnXServer();
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // The display's name, ":N".
  const std::string& name() const { return name_; }
  pid_t pid() const { return server_.pid(); }
  // Ends the server, as a session's end does.
  void end();

  // Kills the server `pid` (of another process) and answers once it has gone: its connections are
  // closed then.
  static void kill(pid_t pid);

 private:
  testing_support::ChildProcess server_;
  const std::string name_;
  const testing_support::ScopedVariable variable_;
  testing_support::ChildProcess manager_;
};

}  // namespace app_testing

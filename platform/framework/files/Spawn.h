// Starting child processes with an argument vector; nothing goes through a shell.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace spawning {

// Starts arguments[0] (looked up on PATH when it holds no "/") with standard input from /dev/null,
// standard output and error on `output` (/dev/null when -1) and no other descriptor of ours. The
// child leads a process group of its own, or with `detached` a session of its own. A child that
// is not detached is a stand-in that runs the program and ends as it ended: it sends no SIGCHLD,
// so that no handler reaping every child takes its status, and is waited for with __WALL.
// Throws IOException (ENOENT for a program that is not there).
pid_t spawnProcess(const std::vector<std::string>& arguments, int output, bool detached);

// Starts a detached process that is not waited for and may outlive us; it is reaped when it ends.
// False when it could not be started.
bool startDetached(const std::vector<std::string>& arguments);

}  // namespace spawning

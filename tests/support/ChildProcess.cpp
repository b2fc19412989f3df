#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace {

std::mutex runningMutex;
std::set<pid_t> running;

// A test process ended by the test watchdog ends its children too: one left running (a program
// waiting in an error box, say) would hold the test's output open, and the runner would wait for it.
void killRunning() {
  std::lock_guard lock(runningMutex);
  for (pid_t pid : running) kill(pid, SIGKILL);
}

// The backtraces of the threads of process `pid`, as the debugger prints them.
std::string stacksOf(pid_t pid) {
  const std::string command =
      "gdb -batch -nx -p " + std::to_string(pid) + " -ex 'thread apply all bt' </dev/null 2>&1";
  FILE* debugger = popen(command.c_str(), "r");
  if (debugger == nullptr) return "(no debugger)\n";
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, debugger)) > 0;) text.append(chunk, n);
  pclose(debugger);
  return text;
}

void remember(pid_t pid) {
  static const bool registered = (std::at_quick_exit(killRunning), true);
  (void)registered;
  std::lock_guard lock(runningMutex);
  running.insert(pid);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) : command_(arguments.front()) {
  int out[2];
  int in[2];
  // Close-on-exec: the child gets them as its standard input and output only, and no later child
  // inherits them (one would keep this child's input open after the test has gone).
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  output_ = out[0];
  input_ = in[1];  // kept open: the child may watch its standard input to notice that the test is gone
  if (failed != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + arguments.front());
  }
  remember(pid_);
}

void ChildProcess::reaped() {
  keepToTheEnd();
  pid_ = -1;
}

void ChildProcess::keepToTheEnd() {
  std::lock_guard lock(runningMutex);
  running.erase(pid_);
}

ChildProcess::~ChildProcess() {
  stop();
  if (output_ >= 0) close(output_);
}

void ChildProcess::writeLine(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = write(input_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot write to the child process");
    written += static_cast<std::size_t>(n);
  }
}

std::string ChildProcess::readLine(int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    auto end = buffered_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      throw std::runtime_error(command_ + " said nothing in " + std::to_string(seconds) + " s; its threads:\n" +
                               stacks());
    pollfd p{output_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[512];
    ssize_t n = read(output_, chunk, sizeof chunk);
    if (n <= 0) throw std::runtime_error("child process closed its output");
    buffered_.append(chunk, static_cast<size_t>(n));
  }
}

std::string ChildProcess::stacks() const { return pid_ > 0 ? stacksOf(pid_) : std::string(); }

std::string ChildProcess::runningStacks() {
  std::set<pid_t> pids;
  {
    std::lock_guard lock(runningMutex);
    pids = running;
  }
  std::string text;
  for (pid_t pid : pids) text += "Threads of child process " + std::to_string(pid) + ":\n" + stacksOf(pid);
  return text;
}

std::optional<int> ChildProcess::waitForExit(double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (pid_ > 0) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped();
      return status;
    }
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

int ChildProcess::stop() {
  if (input_ >= 0) {
    close(input_);
    input_ = -1;
  }
  if (pid_ <= 0) return 0;
  kill(pid_, SIGTERM);
  int status = 0;
  // A program built with sanitizers can take seconds to quit on a busy machine.
  for (int i = 0; i < 3000; ++i) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped();
      return status;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  reaped();
  return status;
}

}  // namespace testing_support

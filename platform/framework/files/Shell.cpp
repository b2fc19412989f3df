/*
 * Runs one child process at a time, gathering its output over a pipe while a process descriptor
 * tells of its end. ExecuteArguments closes the previous command, resets the results and calls
 * start; a synchronous shell then loops in waitSynchronously, while an asynchronous one leaves the
 * work to two descriptor watchers and a timer. Both ways meet in readOutput, childExited and kill,
 * which share child_, output_ and exit_. Once the child is reaped, child_ becomes -1, then the
 * pipe is drained, and only then does release close the descriptors.
 */
#include "platform/framework/files/Shell.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/Spawn.h"
#include "platform/framework/files/SystemCalls.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// Maps a wait status to one number: an exit with 3 gives 3, an end by SIGKILL (9) gives 128 + 9 =
// 137.
int statusCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return status;
}

void closeDescriptor(int& descriptor) {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

}  // namespace

Shell::Shell() : timer_([this] { timerFired(); }) {}

Shell::~Shell() { Close(); }

std::vector<std::string> Shell::SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < commandLine.size(); ++i) {
    char c = commandLine[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(std::exchange(word, {}));
      inWord = false;
      continue;
    }
    // Set before the character is looked at, so that an empty pair of quotes still makes a word:
    // a"b c"d '' gives the two words ab cd and an empty one.
    inWord = true;
    if (c == '\\') {
      if (++i == commandLine.size()) throw InvalidArgumentException("command line ends in a backslash");
      word += commandLine[i];
    } else if (c == '\'' || c == '"') {
      for (++i; i < commandLine.size() && commandLine[i] != c; ++i) {
        if (c == '"' && commandLine[i] == '\\' && i + 1 < commandLine.size()) ++i;
        word += commandLine[i];
      }
      if (i == commandLine.size()) throw InvalidArgumentException("unterminated quote in command line");
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

void Shell::Execute(const std::string& commandLine) { ExecuteArguments(SplitCommandLine(commandLine)); }

void Shell::Execute(const std::string& command, const std::string& arguments) {
  std::vector<std::string> words{command};
  for (auto& argument : SplitCommandLine(arguments)) words.push_back(std::move(argument));
  ExecuteArguments(words);
}

void Shell::ExecuteArguments(const std::vector<std::string>& arguments) {
  Close();
  result_.clear();
  unread_.clear();
  errorCode_ = 0;
  failedToStart_ = false;
  start(arguments);
  if (mode_ == Modes::Synchronous) {
    if (IsRunning()) waitSynchronously();
    return;
  }
  // The zero-delay timer lets timerFired raise Completed after Execute has returned, not inside
  // it.
  if (failedToStart_) return timer_.schedule(0, false);
  outputWatcher_ = std::make_unique<objc::DescriptorWatcher>(output_, [this] { readOutput(true); });
  exitWatcher_ = std::make_unique<objc::DescriptorWatcher>(exit_, [this] { childExited(); });
  if (timeOut_ >= 0) timer_.schedule(timeOut_ / 1000.0, false);
}

void Shell::start(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw InvalidArgumentException("empty command");
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throwIOException("cannot make a pipe for", arguments[0]);
  try {
    child_ = spawning::spawnProcess(arguments, ends[1], false);
  } catch (const IOException&) {
    close(ends[0]);
    close(ends[1]);
    errorCode_ = kNotStarted;
    failedToStart_ = true;
    return;
  }
  // With our own copy of the write end open, read would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
  fcntl(output_, F_SETFL, O_NONBLOCK);
  exit_ = static_cast<int>(syscall(SYS_pidfd_open, child_, 0));
  if (exit_ < 0) {
    kill();
    throwIOException("cannot watch", arguments[0]);
  }
}

void Shell::waitSynchronously() {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeOut_);
  while (IsRunning()) {
    int wait = -1;
    if (timeOut_ >= 0) {
      // Worked out anew each round, since output wakes poll early; cut to whole milliseconds, 0.6
      // ms left counts as 0 and ends the command.
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        kill();
        errorCode_ = kTimedOut;
        return;
      }
      wait = static_cast<int>(left);
    }
    // After the end of the output, output_ is -1 and only exit_ is watched; the closed pipe would
    // otherwise wake poll at once on every round.
    pollfd watched[2] = {{exit_, POLLIN, 0}, {output_, POLLIN, 0}};
    if (poll(watched, output_ >= 0 ? 2 : 1, wait) < 0 && errno != EINTR) throwIOException("cannot wait for", "a command");
    if (output_ >= 0 && watched[1].revents != 0) readOutput(false);
    if (watched[0].revents != 0) childExited();
  }
}

// Takes waiting output, raising DataAvailable when asked; at the end of the output it stops watching it.
void Shell::readOutput(bool raise) {
  if (output_ < 0) return;
  std::size_t before = result_.size();
  char chunk[65536];
  for (;;) {
    ssize_t got = read(output_, chunk, sizeof chunk);
    if (got > 0) {
      result_.append(chunk, static_cast<std::size_t>(got));
      unread_.append(chunk, static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) {
      outputWatcher_.reset();
      closeDescriptor(output_);
    }
    break;
  }
  if (raise && result_.size() > before && mode_ == Modes::Asynchronous && DataAvailable) {
    std::function<void()> handler = DataAvailable;
    handler();
  }
}

void Shell::childExited() {
  if (!IsRunning()) return;
  int status = 0;
  // Poll also comes here while the command runs: WNOHANG then returns 0 and nothing changes.
  // __WALL is needed for a child that sends no SIGCHLD.
  if (waitpid(child_, &status, WNOHANG | __WALL) != child_) return;
  child_ = -1;
  errorCode_ = statusCode(status);
  // What was written just before the end is still in the pipe and must be taken before release
  // closes it.
  readOutput(true);
  release();
  if (mode_ == Modes::Asynchronous) raiseCompleted();
}

void Shell::timerFired() {
  if (!IsRunning()) {
    if (failedToStart_) raiseCompleted();
    return;
  }
  kill();
  // Must follow kill, which stores the ended child's own status, such as 137.
  errorCode_ = kTimedOut;
  raiseCompleted();
}

std::string Shell::ReadAll() {
  if (mode_ == Modes::Asynchronous && IsRunning()) readOutput(false);
  return std::exchange(unread_, {});
}

void Shell::Poll() {
  if (mode_ != Modes::Asynchronous) return;
  readOutput(true);
  childExited();
}

void Shell::Close() {
  if (IsRunning()) {
    kill();
  }
  release();
  failedToStart_ = false;
}

void Shell::kill() {
  if (!IsRunning()) return;
  // The negative number addresses the whole process group, so that processes the command started
  // in it end too; the child alone is the fallback when signalling the group fails.
  if (::kill(-child_, SIGKILL) != 0) ::kill(child_, SIGKILL);
  int status = 0;
  while (waitpid(child_, &status, __WALL) < 0 && errno == EINTR) {
  }
  child_ = -1;
  errorCode_ = statusCode(status);
  readOutput(false);
  release();
}

void Shell::release() {
  outputWatcher_.reset();
  exitWatcher_.reset();
  closeDescriptor(output_);
  closeDescriptor(exit_);
  timer_.cancel();
}

void Shell::raiseCompleted() {
  failedToStart_ = false;
  // A copy: the handler may destroy this shell.
  std::function<void()> handler = Completed;
  if (handler) handler();
}

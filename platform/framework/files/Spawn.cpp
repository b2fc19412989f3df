#include "platform/framework/files/Spawn.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/SystemCalls.h"

#include <fcntl.h>
#include <linux/sched.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

namespace spawning {

namespace {

class SpawnSettings {
 public:
  SpawnSettings(int output, bool detached) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    if (output < 0) {
      posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_adddup2(&actions_, 1, 2);
    } else {
      posix_spawn_file_actions_adddup2(&actions_, output, 1);
      posix_spawn_file_actions_adddup2(&actions_, output, 2);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    posix_spawnattr_setflags(&attributes_, detached ? POSIX_SPAWN_SETSID : POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes_, 0);
  }
  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

std::vector<pid_t>& unreaped() {
  static std::vector<pid_t> children;
  return children;
}

void reapFinished() {
  auto& children = unreaped();
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

// A forked child inherits the parent's handlers and mask: a SIGCHLD handler that reaps every child
// would take the program's exit status before the stand-in's own wait.
void restoreDefaultSignals() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int number = 1; number < NSIG; ++number) sigaction(number, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The child of spawnWatched: it starts the program, waits for it and ends as the program ended.
// A failure to start is written to `report` as its errno.
[[noreturn]] void standIn(char* const argv[], int output, int report) {
  restoreDefaultSignals();
  setpgid(0, 0);
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, 0);
  dup2(output >= 0 ? output : nothing, 1);
  dup2(output >= 0 ? output : nothing, 2);
  close_range(3, static_cast<unsigned>(report) - 1, 0);
  close_range(static_cast<unsigned>(report) + 1, ~0U, 0);
  pid_t program = -1;
  const int error = posix_spawnp(&program, argv[0], nullptr, nullptr, argv, environ);
  if (error != 0) {
    [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
    _exit(127);
  }
  close(report);
  int status = 0;
  while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
  }
  // Its dispositions are the defaults: the same signal ends the stand-in as it ended the program.
  if (WIFSIGNALED(status)) kill(getpid(), WTERMSIG(status));
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

// GNUstep's task class reaps every child that signals its end (waitpid(-1)), taking the exit
// status from whoever started it. The watched child is a stand-in that signals nothing (and,
// starting no program of its own, keeps it so); it is waited for with __WALL.
pid_t spawnWatched(char* const argv[], int output) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throwIOException("cannot start", argv[0]);
  clone_args quiet{};
  quiet.exit_signal = 0;
  const long child = syscall(SYS_clone3, &quiet, sizeof quiet);
  if (child == 0) standIn(argv, output, report[1]);
  const int cloneError = errno;
  close(report[1]);
  int error = 0;
  ssize_t got;
  while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (child < 0) throwIOException("cannot start", argv[0], cloneError);
  if (got == static_cast<ssize_t>(sizeof error)) {
    while (waitpid(static_cast<pid_t>(child), nullptr, __WALL) < 0 && errno == EINTR) {
    }
    throwIOException("cannot start", argv[0], error);
  }
  return static_cast<pid_t>(child);
}

}  // namespace

pid_t spawnProcess(const std::vector<std::string>& arguments, int output, bool detached) {
  if (arguments.empty()) throw InvalidArgumentException("no program to start");
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  if (!detached) return spawnWatched(argv.data(), output);
  SpawnSettings settings(output, detached);
  pid_t child = -1;
  int error = posix_spawnp(&child, argv[0], settings.actions(), settings.attributes(), argv.data(), environ);
  if (error != 0) throwIOException("cannot start", arguments[0], error);
  return child;
}

bool startDetached(const std::vector<std::string>& arguments) {
  reapFinished();
  try {
    unreaped().push_back(spawnProcess(arguments, -1, true));
    return true;
  } catch (const IOException&) {
    return false;
  }
}

}  // namespace spawning

/*
 * Starts programs with posix_spawnp, with /dev/null as input and only the three standard
 * descriptors open. SpawnSettings holds the file actions and attributes for one start.
 * spawnProcess throws on failure and leaves waiting for the child to its caller; startDetached
 * turns an IOException into false and lists the child in unreaped(), where a later start collects
 * it.
 */
#include "platform/framework/Spawn.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/SystemCalls.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Has to come last, as the actions run in the order added: an `output` of 7 is first copied to
    // 1 and 2, then closed here with everything else from 3 up.
    posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    // A detached child leads a new session; any other leads its own process group, since group 0
    // means the child's own id.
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
  // waitpid answers 0 only while the child still runs; a child just collected, or an error, drops
  // the entry.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

pid_t spawnProcess(const std::vector<std::string>& arguments, int output, bool detached) {
  if (arguments.empty()) throw InvalidArgumentException("no program to start");
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  SpawnSettings settings(output, detached);
  pid_t child = -1;
  // posix_spawnp returns the error number instead of setting errno.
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

#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// What the child writes back: one record per failure (file, line, message, each ended by NUL),
// then the end mark. Without the mark the child did not get to the end of its body.
constexpr char kFailure = 'F';
constexpr char kEnd = 'E';

std::string record(const std::string& file, int line, const std::string& message) {
  std::string text(1, kFailure);
  for (const std::string& field : {file, std::to_string(line), message}) text += field + '\0';
  return text;
}

std::string failed(const char* what) { return std::string(what) + " failed: " + std::strerror(errno); }

// Drops the superuser's privileges for good; what went wrong, or nothing.
std::string drop(uid_t user, gid_t group) {
  if (geteuid() != 0) return "";
  if (setgroups(0, nullptr) != 0) return failed("setgroups");
  if (setgid(group) != 0) return failed("setgid");
  if (setuid(user) != 0) return failed("setuid");
  if (getuid() != user || geteuid() != user || getgid() != group || getegid() != group ||
      getgroups(0, nullptr) != 0)
    return "the child still has other user or group ids";
  if (setuid(0) == 0) return "the child could take the superuser's privileges back";
  return "";
}

void writeAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(descriptor, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

std::string readAll(int descriptor) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(descriptor, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(chunk, static_cast<std::size_t>(n));
  }
}

[[noreturn]] void runInChild(int report, uid_t user, gid_t group, const std::function<void()>& body) {
  // GNUstep's SIGCHLD handler, inherited, would reap the processes the body starts and waits for.
  std::signal(SIGCHLD, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // The child's own print-out of its failures would repeat what the parent reports.
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere >= 0) dup2(nowhere, STDOUT_FILENO);
  std::string said;
  const std::string refused = drop(user, group);
  if (!refused.empty()) {
    said = record(__FILE__, __LINE__, refused);
  } else {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int before = result.total_part_count();
    try {
      body();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "exception: " << error.what();
    } catch (...) {
      ADD_FAILURE() << "an exception of unknown type";
    }
    for (int i = before; i < result.total_part_count(); ++i) {
      const testing::TestPartResult& part = result.GetTestPartResult(i);
      if (part.failed()) said += record(part.file_name() ? part.file_name() : "", part.line_number(), part.message());
    }
  }
  said += kEnd;
  writeAll(report, said);
  _exit(0);  // neither the parent's exit handlers (its sandbox) nor its destructors
}

std::string describe(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "status " + std::to_string(status);
}

// Every folder below `folder` made enterable and writeable for its owner, so that it can go.
void unlock(const fs::path& folder) {
  std::error_code ignored;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
  std::error_code walking;
  for (auto it = fs::recursive_directory_iterator(folder, walking); !walking && it != fs::recursive_directory_iterator();
       it.increment(walking))
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
}

}  // namespace

Unprivileged::Unprivileged() : user_(getuid()), group_(getgid()) {
  if (geteuid() == 0) {
    if (const passwd* nobody = getpwnam("nobody"); nobody != nullptr && nobody->pw_uid != 0) {
      user_ = nobody->pw_uid;
      group_ = nobody->pw_gid;
    } else {
      for (user_ = 60000; getpwuid(user_) != nullptr; ++user_) {
      }
      group_ = static_cast<gid_t>(user_);
    }
  }
  std::string pattern = P_tmpdir "/gullrake-unprivileged-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " P_tmpdir);
  folder_ = pattern;
  if (chown(folder_.c_str(), user_, group_) != 0) {
    fs::remove(folder_);
    throw std::runtime_error("cannot give " + folder_.string() + " to user " + std::to_string(user_));
  }
}

Unprivileged::~Unprivileged() {
  unlock(folder_);
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void Unprivileged::run(const std::function<void()>& body) const {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    ADD_FAILURE() << failed("pipe2");
    return;
  }
  std::fflush(nullptr);  // what this process has buffered would be written by the child as well
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    runInChild(report[1], user_, group_, body);
  }
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    ADD_FAILURE() << failed("fork");
    return;
  }
  const std::string said = readAll(report[0]);
  close(report[0]);
  int status = 0;
  // GNUstep's SIGCHLD handler may have reaped the child already; then its report is all there is.
  const bool waited = waitpid(child, &status, 0) == child;

  std::size_t at = 0;
  while (at < said.size() && said[at] == kFailure) {
    std::vector<std::string> fields;
    ++at;  // the record's kind
    while (fields.size() < 3) {
      const std::size_t end = said.find('\0', at);
      if (end == std::string::npos) break;
      fields.push_back(said.substr(at, end - at));
      at = end + 1;
    }
    if (fields.size() < 3) break;
    const std::string message = "as user " + std::to_string(user_) + ": " + fields[2];
    if (fields[0].empty()) ADD_FAILURE() << message;
    else ADD_FAILURE_AT(fields[0].c_str(), std::atoi(fields[1].c_str())) << message;
  }
  const bool ended = at < said.size() && said[at] == kEnd;
  if (!ended)
    ADD_FAILURE() << "the child of user " << user_ << " ended before its body did"
                  << (waited ? ", " + describe(status) : std::string());
  else if (waited && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    ADD_FAILURE() << "the child of user " << user_ << " ended with " << describe(status);
}

}  // namespace testing_support

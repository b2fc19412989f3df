#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

constexpr const char* marker = "GULLRAKE_FRESH_PROCESS_TEST";

std::string runningTest() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) throw std::logic_error("ranInAFreshProcess outside a test");
  return std::string(info->test_suite_name()) + "." + info->name();
}

// The process's environment for the child: GoogleTest's own variables (sharding, output file,
// repeats) left out, the marker naming the test to run.
std::vector<std::string> childEnvironment(const std::string& test) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    if (entry.rfind("GTEST_", 0) == 0 || entry.rfind(std::string(marker) + "=", 0) == 0) continue;
    variables.push_back(entry);
  }
  variables.push_back(std::string(marker) + "=" + test);
  return variables;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> list;
  for (auto& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

struct Outcome {
  std::optional<int> status;  // none when GNUstep's child reaper took it first
  std::string output;
};

// Starts the child with standard and error output into one pipe. Between fork and exec only
// system calls: the child starts from default signal dispositions and an empty mask, and dies with
// this process.
Outcome run(std::vector<std::string> arguments, std::vector<std::string> environment) {
  auto argv = pointers(arguments);
  auto envp = pointers(environment);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &plain, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close_range(3, ~0U, 0);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(output[1]);
  Outcome outcome;
  bool ended = false;
  for (;;) {
    pollfd ready{output[0], POLLIN, 0};
    const int events = poll(&ready, 1, ended ? 0 : 100);
    if (events < 0 && errno == EINTR) continue;
    if (events > 0) {
      char chunk[4096];
      const ssize_t n = read(output[0], chunk, sizeof chunk);
      if (n > 0) {
        outcome.output.append(chunk, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
    }
    // The pipe's end, or the child gone and its output drained (a helper it started may still
    // hold the pipe open).
    if (events > 0 || ended) break;
    int status = 0;
    const pid_t reaped = waitpid(pid, &status, WNOHANG);
    if (reaped == pid) outcome.status = status;
    ended = reaped == pid || (reaped < 0 && errno == ECHILD);
  }
  close(output[0]);
  if (!outcome.status) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) outcome.status = status;
  }
  return outcome;
}

}  // namespace

bool ranInAFreshProcess() {
  const std::string test = runningTest();
  const char* here = std::getenv(marker);
  if (here != nullptr && test == here) return false;
  const Outcome outcome = run({std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + test},
                              childEnvironment(test));
  const bool exitedCleanly = !outcome.status || (WIFEXITED(*outcome.status) && WEXITSTATUS(*outcome.status) == 0);
  const bool failed = outcome.output.find("[  FAILED  ]") != std::string::npos;
  const bool passed = !failed && outcome.output.find("[  PASSED  ] 1 test.") != std::string::npos;
  const bool skipped = !failed && outcome.output.find("[  SKIPPED ] 1 test") != std::string::npos;
  if (exitedCleanly && skipped) {
    [&] { GTEST_SKIP() << test << " skipped in a process of its own"; }();
  } else if (!exitedCleanly || !passed)
    ADD_FAILURE() << test << " failed in a process of its own"
                  << (outcome.status ? " (wait status " + std::to_string(*outcome.status) + ")" : std::string())
                  << "; its output:\n"
                  << outcome.output;
  return true;
}

}  // namespace testing_support

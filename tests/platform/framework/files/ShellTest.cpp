/*
 * Runs real programs through Shell and checks the words a command line splits into, the output
 * collected and the error code. Synchronous commands have finished when Execute returns.
 * Asynchronous ones report through DataAvailable and Completed, which need someone to serve them:
 * runUntil does so by running the event loop until a condition holds or a limit passes, and one
 * test calls Poll instead. Counting completions shows that a command reports its end once, and not
 * at all after it was closed or destroyed.
 */
#include "platform/framework/gui/EventLoop.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/Shell.h"
#include "tests/platform/framework/FileFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ShellTest = FileFixture;
using Words = std::vector<std::string>;

template <class F>
bool runUntil(F done, std::chrono::milliseconds limit = 10000ms) {
  // The limit keeps a command that never completes from hanging the test. The condition is asked
  // once more at the end, so what the last round of events brought about still counts.
  auto end = Clock::now() + limit;
  while (!done() && Clock::now() < end) DoEvents(50);
  return done();
}

// Gone, or a zombie nobody has reaped yet.
bool processEnded(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The program's name stands in parentheses and may itself hold spaces or a ")", so the state is
  // looked for after the last one: "123 (sleep) Z 1" gives "Z".
  return line.substr(line.rfind(')') + 2, 1) == "Z";
}

double cpuSeconds() {
  rusage usage{};
  // Counts this process only, user and system time together, so what a running command uses does
  // not blur the measurement.
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(ShellCommandLine, SplitsByTheDocumentedRule) {
  struct Case {
    std::string line;
    Words words;
  } cases[] = {
      {"/usr/bin/zipinfo -1  archive.zip", {"/usr/bin/zipinfo", "-1", "archive.zip"}},
      {"  \tlead and trail \n", {"lead", "and", "trail"}},
      {"osascript -e 'tell application \"System Events\" to get x'",
       {"osascript", "-e", "tell application \"System Events\" to get x"}},
      {"a\\ b c\\\\d \\'e", {"a b", "c\\d", "'e"}},
      {"\"say \\\"hi\\\" \\$x\" 'no \\escape'", {"say \"hi\" $x", "no \\escape"}},
      {"pre'quoted part'post\"more\"", {"prequoted partpostmore"}},
      {"'' \"\" x", {"", "", "x"}},
      {"$(rm -rf ~) `id` ; | & > *", {"$(rm", "-rf", "~)", "`id`", ";", "|", "&", ">", "*"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shell::SplitCommandLine(c.line), c.words) << c.line;
  // In the last text the backslash takes the closing quote as a character, which leaves the
  // quotation open.
  for (const std::string bad : {"'open", "\"open", "trailing\\", "\"escaped end\\\""})
    EXPECT_THROW(Shell::SplitCommandLine(bad), InvalidArgumentException) << bad;
}

TEST_F(ShellTest, PassesArgumentsLiterally) {
  Shell shell;
  // No shell reads this line: the unquoted $(touch pwned2) is merely split at its space into two
  // words. printf repeats its format for each argument, so every word shows up in its own
  // brackets.
  shell.Execute("printf '[%s]\\n' 'a b' \"q\\\"x\" '$(touch pwned)' $(touch pwned2) \\; '*'");
  EXPECT_EQ(shell.ErrorCode(), 0);
  EXPECT_EQ(shell.Result(), "[a b]\n[q\"x]\n[$(touch pwned)]\n[$(touch]\n[pwned2)]\n[;]\n[*]\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned2"));

  shell.Execute("/usr/bin/printf", "'%s|' a 'b c'");
  EXPECT_EQ(shell.Result(), "a|b c|");
}

TEST_F(ShellTest, ShellPathsSurviveTheSplit) {
  for (const std::string name : {"it's a $(file) \"here\"; & more", "tab\tand\\backslash", "caf\xC3\xA9 *"}) {
    put(name, "contents of " + name);
    Shell shell;
    // The path goes through the splitter as part of a line, so ShellPath must escape quotes,
    // blanks and backslashes in a way that SplitCommandLine undoes exactly.
    shell.Execute("/bin/cat " + item(name)->ShellPath());
    EXPECT_EQ(shell.ErrorCode(), 0) << name;
    EXPECT_EQ(shell.Result(), "contents of " + name);
  }
}

TEST_F(ShellTest, ReportsExitStatusAndCollectsBothOutputs) {
  struct Case {
    Words arguments;
    int errorCode;
    std::string result;
  } cases[] = {
      {{"true"}, 0, ""},
      {{"false"}, 1, ""},
      {{"/bin/sh", "-c", "echo out; echo err >&2; exit 3"}, 3, "out\nerr\n"},
      {{"/bin/sh", "-c", "kill -TERM $$"}, 128 + 15, ""},
      {{"/no/such/program"}, Shell::kNotStarted, ""},
      {{"no-such-program-on-path"}, Shell::kNotStarted, ""},
  };
  // One shell runs all the cases, so each run must also clear the output and error code of the one
  // before.
  Shell shell;
  for (const auto& c : cases) {
    shell.ExecuteArguments(c.arguments);
    EXPECT_EQ(shell.ErrorCode(), c.errorCode) << c.arguments[0];
    EXPECT_EQ(shell.Result(), c.result) << c.arguments[0];
    EXPECT_FALSE(shell.IsRunning());
  }
}

TEST_F(ShellTest, TimeOutKillsTheWholeCommand) {
  Shell shell;
  shell.TimeOut(300);
  auto started = Clock::now();
  // The shell prints the process id of its background sleep, which is how the test can follow a
  // grandchild. Killing just the shell would leave that sleep running.
  shell.ExecuteArguments({"/bin/sh", "-c", "sleep 30 & echo $!; wait"});
  const auto waited = Clock::now() - started;
  // Ten milliseconds of slack below the 300 allow for rounding in the timers.
  EXPECT_GE(waited, 290ms) << "ended before the time-out";
  EXPECT_LT(waited, 15s) << "waited for the command's 30 s";
  EXPECT_EQ(shell.ErrorCode(), Shell::kTimedOut);
  EXPECT_FALSE(shell.IsRunning());
  int grandchild = std::stoi(shell.Result());
  EXPECT_TRUE(runUntil([&] { return processEnded(grandchild); }, 10000ms)) << "the background sleep survived";
}

TEST_F(ShellTest, AsynchronousCommandsReportFromTheEventLoop) {
  Shell shell;
  shell.Mode(Shell::Modes::Asynchronous);
  std::string received;
  int completions = 0;
  // ReadAll hands out only what has not been read yet, so the pieces add up to the whole output,
  // while Result still holds all of it afterwards.
  shell.DataAvailable = [&] { received += shell.ReadAll(); };
  shell.Completed = [&] { ++completions; };
  shell.ExecuteArguments({"/bin/sh", "-c", "echo first; sleep 2; echo second; exit 2"});
  EXPECT_TRUE(shell.IsRunning());
  EXPECT_EQ(completions, 0);
  // While the command sleeps the loop should sleep too: a loop that polls would take about as much
  // processor time as the wall time it waited.
  const double cpuBefore = cpuSeconds();
  const auto waitStarted = Clock::now();
  ASSERT_TRUE(runUntil([&] { return completions > 0; }));
  const double waited = std::chrono::duration<double>(Clock::now() - waitStarted).count();
  // With about 2 s of waiting this allows roughly half a second of processor time.
  EXPECT_LT(cpuSeconds() - cpuBefore, waited / 4) << "waiting took processor time";
  EXPECT_EQ(received + shell.ReadAll(), "first\nsecond\n");
  EXPECT_EQ(shell.Result(), "first\nsecond\n");
  EXPECT_EQ(shell.ErrorCode(), 2);
  EXPECT_FALSE(shell.IsRunning());
  // Keeps serving events for a moment, so that a second completion would be counted.
  runUntil([] { return false; }, 200ms);
  EXPECT_EQ(completions, 1);
}

// What GNUstep's task class does when a child signals its end: it reaps every child.
void reapEveryChild(int) {
  // A handler can interrupt code between a failed call and its look at errno, and the last waitpid
  // here may set it to ECHILD.
  const int saved = errno;
  // Signals of the same kind merge while pending, so one call may stand for several ended
  // children; the loop stops at 0 (none has ended) or -1 (no children).
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  errno = saved;
}

TEST_F(ShellTest, AHandlerThatReapsEveryChildTakesNoExitStatus) {
  struct sigaction reaper {}, before {};
  reaper.sa_handler = reapEveryChild;
  // The handler belongs to the whole process, so the former one is kept and put back at the end.
  // While it is in place, the command may already be reaped when the shell wants its status, and 3
  // must be reported all the same.
  sigaction(SIGCHLD, &reaper, &before);
  for (auto mode : {Shell::Modes::Asynchronous, Shell::Modes::Synchronous}) {
    Shell shell;
    shell.Mode(mode);
    shell.TimeOut(20000);
    int completions = 0;
    shell.Completed = [&] { ++completions; };
    shell.ExecuteArguments({"/bin/sh", "-c", "echo done; exit 3"});
    if (mode == Shell::Modes::Asynchronous) {
      ASSERT_TRUE(runUntil([&] { return completions > 0; }, 20000ms));
    }
    EXPECT_EQ(shell.ErrorCode(), 3);
    EXPECT_EQ(shell.Result(), "done\n");
  }
  sigaction(SIGCHLD, &before, nullptr);
}

TEST_F(ShellTest, AsynchronousFailuresAndTimeOutsComplete) {
  struct Case {
    Words arguments;
    int timeOut;
    int errorCode;
  } cases[] = {
      {{"/no/such/program"}, 60000, Shell::kNotStarted},
      {{"sleep", "30"}, 200, Shell::kTimedOut},
  };
  for (const auto& c : cases) {
    Shell shell;
    shell.Mode(Shell::Modes::Asynchronous);
    shell.TimeOut(c.timeOut);
    int completions = 0;
    shell.Completed = [&] { ++completions; };
    shell.ExecuteArguments(c.arguments);
    // Even a program that cannot be started reports later, from the event loop, so a caller is
    // never called back while still inside Execute.
    EXPECT_EQ(completions, 0) << "completed inside Execute";
    ASSERT_TRUE(runUntil([&] { return completions > 0; })) << c.arguments[0];
    EXPECT_EQ(shell.ErrorCode(), c.errorCode);
    EXPECT_FALSE(shell.IsRunning());
  }
}

TEST_F(ShellTest, ClosingOrDestroyingEndsTheCommandQuietly) {
  int completions = 0;
  auto shell = std::make_unique<Shell>();
  shell->Mode(Shell::Modes::Asynchronous);
  shell->Completed = [&] { ++completions; };
  shell->ExecuteArguments({"sleep", "30"});
  // Both this sleep and the next are ended without calling Completed; the count of 1 at the end
  // belongs to the echo alone.
  shell->Close();
  EXPECT_FALSE(shell->IsRunning());
  shell->ExecuteArguments({"sleep", "30"});
  shell.reset();
  // One that destroys itself when it completes.
  shell = std::make_unique<Shell>();
  shell->Mode(Shell::Modes::Asynchronous);
  // The shell is destroyed while it is calling this handler, so it must not touch its own members
  // once the call returns.
  shell->Completed = [&] {
    ++completions;
    shell.reset();
  };
  shell->ExecuteArguments({"echo", "done"});
  ASSERT_TRUE(runUntil([&] { return shell == nullptr; }));
  runUntil([] { return false; }, 200ms);
  EXPECT_EQ(completions, 1);
}

TEST_F(ShellTest, PollServesACommandWithoutTheEventLoop) {
  Shell shell;
  shell.Mode(Shell::Modes::Asynchronous);
  bool completed = false;
  shell.Completed = [&] { completed = true; };
  shell.ExecuteArguments({"/bin/sh", "-c", "sleep 0.1; echo polled"});
  auto end = Clock::now() + 5s;
  while (!completed && Clock::now() < end) {
    // Nothing runs the event loop here, so Poll alone has to collect the output and call
    // Completed.
    shell.Poll();
    usleep(10000);
  }
  EXPECT_TRUE(completed);
  EXPECT_EQ(shell.Result(), "polled\n");
}

}  // namespace

// Runs a program and keeps what it writes (standard output and error together) and its exit status.
// Programs are started with posix_spawn and an argument vector, never through /bin/sh. A command
// line is split into words by this rule: blanks (space, tab, line feed) separate words; '...'
// groups text taken literally; "..." groups text in which a backslash takes the next character
// literally; outside quotes a backslash takes the next character literally; quoted and plain
// parts next to each other form one word; nothing else ($, `, ;, |, &, <, >, *, ~) is special.
//
// Synchronous mode: Execute returns when the command has ended or its time-out has passed.
// Asynchronous mode: Execute returns at once; DataAvailable is raised from the event loop when
// output arrives (ReadAll takes it) and Completed once the command has ended. A Completed handler
// may destroy the shell; a DataAvailable handler must not.
//
// A command meant to outlive the program (what "nohup command &" does in a shell) is started with
// spawning::startDetached (Spawn.h): a shell kills its command's process group when it is closed or
// destroyed.
//
// ErrorCode: the exit status; 128 + the signal for a command ended by a signal; 127 for a program
// that could not be started; -1 after a time-out, which kills the command's process group.
#pragma once

#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/objc/DescriptorWatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>


class Shell {
 public:
  enum class Modes { Synchronous = 0, Asynchronous = 1 };
  static constexpr int kTimedOut = -1;
  static constexpr int kNotStarted = 127;

  Shell();
  // Kills a command that is still running.
  virtual ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // The words of a command line by the rule above; throws InvalidArgumentException for an
  // unterminated quote or a backslash at the end.
  static std::vector<std::string> SplitCommandLine(const std::string& commandLine);

  Modes Mode() const { return mode_; }
  void Mode(Modes mode) { mode_ = mode; }
  // Milliseconds a command may run; negative for no limit. 60,000 unless set.
  int TimeOut() const { return timeOut_; }
  void TimeOut(int milliseconds) { timeOut_ = milliseconds; }

  // A command still running is killed first.
  void Execute(const std::string& commandLine);
  // `command` is the program, taken whole; `arguments` is split by the rule.
  void Execute(const std::string& command, const std::string& arguments);
  void ExecuteArguments(const std::vector<std::string>& arguments);

  // Everything the command has written so far.
  const std::string& Result() const { return result_; }
  // What arrived since the last ReadAll.
  std::string ReadAll();
  int ErrorCode() const { return errorCode_; }
  bool IsRunning() const { return child_ > 0; }
  // Serves a running asynchronous command without the event loop: takes waiting output and notices its end.
  void Poll();
  // Kills a running command; Completed is not raised.
  void Close();

  std::function<void()> DataAvailable;
  std::function<void()> Completed;

 private:
  void start(const std::vector<std::string>& arguments);
  void waitSynchronously();
  void readOutput(bool raise);
  void childExited();
  void timerFired();
  void kill();
  void release();
  void raiseCompleted();

  Modes mode_ = Modes::Synchronous;
  int timeOut_ = 60000;
  std::string result_;
  std::string unread_;
  int errorCode_ = 0;
  pid_t child_ = -1;
  int output_ = -1;
  int exit_ = -1;
  bool failedToStart_ = false;
  std::unique_ptr<objc::DescriptorWatcher> outputWatcher_;
  std::unique_ptr<objc::DescriptorWatcher> exitWatcher_;
  RunLoopTimer timer_;
};

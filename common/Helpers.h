// The diagnostic log, readable stack traces and exception names, and the system's name for
// error reports.
#pragma once

#include "platform/framework/runtime/RuntimeException.h"

#include <deque>
#include <string>
#include <vector>

namespace Helpers {

// Levels of the log.
constexpr int kDebug = 0;
constexpr int kNotice = 1;
constexpr int kError = 2;
constexpr int kRuntime = 3;
constexpr std::size_t kKeptLines = 52;

// Writes "<level>   [" + the local time as ISO 8601 + "] " + message, with user-info, query and
// fragment removed from every URL in it. The line goes to System::DebugLog with control characters
// escaped, or in experimental mode to the level's hook of DebugReportModule; it is kept whole in
// LogMessages either way.
void Log(const std::string& message, int level);
// The text with user-info, query and fragment removed from every URL in it.
std::string WithURLsRedacted(const std::string& text);
// Logs "(" + error number + ") " + error message + " ::: " + message.
void Log(const std::string& message, const RuntimeException& error, int level);
// The most recent log lines, oldest first, at most kKeptLines.
const std::deque<std::string>& LogMessages();
// Set once at start-up by the application core.
void SetExperimentalMode(bool experimental);

// The readable declarations of the error's stack, innermost first, frames of no method left out.
std::vector<std::string> CleanStack(const RuntimeException* error);
// One frame as a declaration, "" when the frame is dropped. Takes compiled method symbols
// ("Owner.Method%result%parameters") and the lines of backtrace_symbols ("file(symbol+0x1f)
// [0x...]"), whose C++ symbol is demangled; frames without a symbol and start-up frames are dropped.
std::string CleanMangledFunction(const std::string& frame);
// The readable types of a run of type codes.
std::vector<std::string> ParseParams(const std::string& codes);
// The error's kind in words ("Nil Object Exception"), "" for a plain or unlisted error.
std::string TypeOfException(const RuntimeException& error);

// The running system in words: the distribution, the kernel release and the GNUstep version,
// as "Debian GNU/Linux 12 (bookworm), Linux 6.1.0, GNUstep 1.28.0".
std::string OSVersion();

}  // namespace Helpers

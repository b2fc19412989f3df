// Helpers: the diagnostic log.
#include "common/DatePro.h"
#include "common/DebugReportModule.h"
#include "common/Helpers.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/RedactURL.h"
#include "platform/framework/regex/RegEx.h"
#include "platform/framework/runtime/TextEncoding.h"

#include <cstdio>
#include <mutex>

namespace {

// Never destroyed: static objects (the settings stores among them) log as they are destroyed at exit.
std::deque<std::string>& keptLines() {
  static auto* lines = new std::deque<std::string>;
  return *lines;
}

bool& experimentalMode() {
  static bool experimental = false;
  return experimental;
}

const char* prefixFor(int level) {
  switch (level) {
    case Helpers::kDebug:
      return "<debug>   [";
    case Helpers::kNotice:
      return "<notice>   [";
    case Helpers::kError:
      return "<error>   [";
    case Helpers::kRuntime:
      return "<runtime>   [";
    default:
      return "<unknown>   [";
  }
}

// Control characters written as escapes, so that one line stays one line in the system log.
std::string escapedControls(const std::string& line) {
  std::string result;
  for (unsigned char c : line) {
    if (c == '\n') {
      result += "\\n";
    } else if (c == '\r') {
      result += "\\r";
    } else if (c == '\t') {
      result += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      result += escape;
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

}  // namespace

namespace Helpers {

std::string WithURLsRedacted(const std::string& message) {
  if (message.find("://") == std::string::npos) return message;
  // Compiled once; never destroyed, since static objects log as they are destroyed.
  static auto* url = [] {
    auto* made = new RegEx;
    // An apostrophe may stand inside an address (a user name), not at its end (a closing quote).
    made->SearchPattern = R"([a-z][a-z0-9+.-]*://[^\s"<>]*[^\s"'<>.,;:!?)])";
    return made;
  }();
  static std::mutex searching;
  const std::lock_guard lock(searching);
  std::string result;
  std::size_t last = 0;
  for (auto match = url->Search(message); match; match = url->Search()) {
    auto start = static_cast<std::size_t>(match->SubExpressionStartB(0));
    result += message.substr(last, start - last) + RedactURL(match->SubExpressionString(0));
    last = start + match->SubExpressionString(0).size();
  }
  return result + message.substr(last);
}

void Log(const std::string& message, int level) {
  // A message may quote bytes cut out of a character; the line is kept as valid text.
  std::string line = prefixFor(level) + DatePro().ISO8601() + "] " + WithURLsRedacted(TextEncoding::UTF8.Decode(message, true));
  if (experimentalMode())
    DebugReportModule::HookFor(level)({Variant(line)});
  else
    System::DebugLog(escapedControls(line));
  auto& lines = keptLines();
  if (lines.size() >= kKeptLines) lines.pop_front();
  lines.push_back(std::move(line));
}

void Log(const std::string& message, const RuntimeException& error, int level) {
  Log("(" + std::to_string(error.ErrorNumber()) + ") " + error.Message() + " ::: " + message, level);
}

const std::deque<std::string>& LogMessages() { return keptLines(); }

void SetExperimentalMode(bool experimental) { experimentalMode() = experimental; }

}  // namespace Helpers

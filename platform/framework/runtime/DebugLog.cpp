#include "platform/framework/runtime/DebugLog.h"

#include <syslog.h>

namespace {

void systemLog(const std::string& text) { syslog(LOG_USER | LOG_INFO, "%s", text.c_str()); }

// Never destroyed: static objects log as they are destroyed at exit.
System::LogSink& currentSink() {
  static auto* sink = new System::LogSink(systemLog);
  return *sink;
}

}  // namespace

namespace System {

void DebugLog(const std::string& text) { currentSink()(text); }

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(currentSink());
  currentSink() = sink ? std::move(sink) : LogSink(systemLog);
  return previous;
}

void OpenSystemLog(const std::string& name) {
  // The log keeps the name's address.
  static std::string kept;
  kept = name;
  openlog(kept.c_str(), LOG_PID, LOG_USER);
}

void CloseSystemLog() { closelog(); }

void SystemNotice(const std::string& text) { syslog(LOG_NOTICE, "%s", text.c_str()); }

}  // namespace System

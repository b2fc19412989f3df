/*
 * Sends debug text to one replaceable sink, the system log by default.
 */
#include "platform/framework/DebugLog.h"

#include <syslog.h>

namespace {

// The fixed "%s" keeps percent signs in the text from being read as formats.
void systemLog(const std::string& text) { syslog(LOG_USER | LOG_INFO, "%s", text.c_str()); }

System::LogSink& currentSink() {
  static System::LogSink sink = systemLog;
  return sink;
}

}  // namespace

namespace System {

void DebugLog(const std::string& text) { currentSink()(text); }

// An empty sink restores the system log.
LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(currentSink());
  currentSink() = sink ? std::move(sink) : LogSink(systemLog);
  return previous;
}

}  // namespace System

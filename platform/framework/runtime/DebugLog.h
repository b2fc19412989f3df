// The system log: System.DebugLog hands each text whole, in call order, to the log sink, which
// is syslog(3) unless a test installs its own.
#pragma once

#include <functional>
#include <string>

namespace System {

using LogSink = std::function<void(const std::string& text)>;

void DebugLog(const std::string& text);
// Installs `sink` (nil: the system log again) and answers the one it replaces.
LogSink SetLogSink(LogSink sink);
// Names the process's lines in the system log, its process id with them.
void OpenSystemLog(const std::string& name);
// Lets go of the system log's connection; the next line opens it again.
void CloseSystemLog();
// A notice in the system log itself, whatever the sink.
void SystemNotice(const std::string& text);

}  // namespace System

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

}  // namespace System

/*
 * Maps a log level to one of four functions that discard their values, so callers can invoke the
 * returned pointer without testing it for null.
 */
#include "common/DebugReportModule.h"

namespace DebugReportModule {

void DReport(const std::vector<Variant>&) {}
void DReportDebug(const std::vector<Variant>&) {}
void DReportError(const std::vector<Variant>&) {}
void DReportNotification(const std::vector<Variant>&) {}

Hook HookFor(int level) {
  switch (level) {
    case 0:
      return DReportDebug;
    case 1:
      return DReportNotification;
    case 2:
    case 3:
      return DReportError;
    default:
      return DReport;
  }
}

}  // namespace DebugReportModule

// The report hooks that receive the diagnostic lines in experimental mode. They accept the values
// and do nothing with them.
#pragma once

#include "platform/framework/runtime/Variant.h"

#include <vector>

namespace DebugReportModule {

using Hook = void (*)(const std::vector<Variant>& values);

void DReport(const std::vector<Variant>& values);
void DReportDebug(const std::vector<Variant>& values);
void DReportError(const std::vector<Variant>& values);
void DReportNotification(const std::vector<Variant>& values);

// The hook of a log level: 0 DReportDebug, 1 DReportNotification, 2 and 3 DReportError, any
// other DReport.
Hook HookFor(int level);

}  // namespace DebugReportModule

// The hardware overview: processor, memory, model and firmware facts of the machine. A fact the
// machine does not give is left out.
#pragma once

#include "platform/tools/facts/FactSource.h"
#include "platform/tools/system_profiler/ProfileSection.h"

namespace tools {

ProfileSection HardwareOverview(const FactSource& facts);

}  // namespace tools

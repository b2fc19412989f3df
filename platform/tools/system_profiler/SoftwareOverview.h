// The software overview (system, kernel, boot volume, host, uptime, user) and the wireless
// section, which lists no current network: Linux tells no unprivileged program which one it is.
#pragma once

#include "platform/tools/facts/FactSource.h"
#include "platform/tools/system_profiler/ProfileSection.h"

namespace tools {

ProfileSection SoftwareOverview(const FactSource& facts);
ProfileSection WirelessOverview();

}  // namespace tools

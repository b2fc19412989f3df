// The system version as one comparable integer, major * 10000 + minor * 100 + bugfix, and the
// release tests gating native messages. The version is the platform's compatibility version;
// a gated send is also guarded by respondsToSelector:, since an open gate does not promise that
// this platform answers the selector.
#pragma once

#include <cstdint>
#include <string>

namespace Carbon {

std::int64_t SystemVersionAsInt();
// The running system as people read it (kernel and GNUstep versions); fetched once.
std::string SystemVersionAsString();
// "10.6.8" gives 100608; parts after the third are ignored, "" gives 0.
std::int64_t VersionAsInteger(const std::string& version);

bool IsPanther();
bool IsTiger();
bool IsLeopard();
bool IsSnowLeopard();
bool IsLion();
bool IsMountainLion();
bool IsMavericks();
bool IsYosemite();
bool IsElCapitan();

}  // namespace Carbon

namespace AssertionModule {

// Raises BadSystemException with `message` (or a default text for "") when the system version is
// below a positive minimum or above a positive maximum.
void AssertOSVersion(std::int64_t minimum, std::int64_t maximum, const std::string& message);

}  // namespace AssertionModule

// The running kernel in words.
#pragma once

#include <string>

namespace System {

// The kernel's name and release, as "Linux 6.1.0-18-amd64"; "Linux" when the system does not tell.
std::string KernelVersion();

}  // namespace System

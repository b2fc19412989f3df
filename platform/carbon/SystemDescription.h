// The running system as people read it: the Linux kernel and the GNUstep libraries.
#pragma once

#include <string>

namespace Carbon {

// For example "Linux 6.1.0-18-amd64 x86_64, GNUstep base 1.28.0, gui 0.29.0".
std::string SystemDescription();

}  // namespace Carbon

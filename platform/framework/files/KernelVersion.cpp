/*
 * Joins uname's system name and release with a space, falling back to "Linux".
 */
#include "platform/framework/files/KernelVersion.h"

#include <sys/utsname.h>

namespace System {

std::string KernelVersion() {
  utsname system{};
  return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "Linux";
}

}  // namespace System

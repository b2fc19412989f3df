/*
 * Joins what uname reports at run time with library versions fixed at compile time; if uname
 * fails, the kernel part is just "Linux".
 */
#include "platform/carbon/SystemDescription.h"

#include <GNUstepBase/GSConfig.h>
#include <GNUstepGUI/GSVersion.h>

#include <sys/utsname.h>

// The # operator does not expand its argument, so the second macro expands the version first and
// passes the result on.
#define GULLRAKE_TEXT(x) #x
#define GULLRAKE_VERSION_TEXT(x) GULLRAKE_TEXT(x)

namespace Carbon {

std::string SystemDescription() {
  std::string kernel = "Linux";
  utsname name{};
  if (uname(&name) == 0) kernel = std::string(name.sysname) + " " + name.release + " " + name.machine;
  return kernel + ", GNUstep base " GULLRAKE_VERSION_TEXT(GNUSTEP_BASE_VERSION) ", gui " GULLRAKE_VERSION_TEXT(
                      GNUSTEP_GUI_VERSION);
}

}  // namespace Carbon

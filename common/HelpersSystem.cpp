// Helpers: the running system in words.
#include "common/Helpers.h"

#include <sys/utsname.h>

#include <fstream>

namespace {

// PRETTY_NAME of os-release, "Linux" when there is none.
std::string distributionName() {
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.starts_with("PRETTY_NAME=")) continue;
      std::string value = line.substr(12);
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
      if (!value.empty()) return value;
    }
  }
  return "Linux";
}

}  // namespace

namespace Helpers {

std::string OSVersion() {
  utsname system{};
  std::string kernel = uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "Linux";
  return distributionName() + ", " + kernel + ", GNUstep";
}

}  // namespace Helpers

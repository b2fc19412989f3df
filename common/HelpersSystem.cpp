// Helpers: the running system in words.
#include "common/Helpers.h"
#include "platform/framework/files/KernelVersion.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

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

// "GNUstep" and the version of the base library's bundle.
std::string gnustepName() {
  objc::AutoreleasePool pool;
  id base = objc::send<id, "bundleForClass:">(objc::cls<"NSBundle">(), objc::cls<"NSObject">());
  id version = objc::send<id, "objectForInfoDictionaryKey:">(base, objc::string("CFBundleShortVersionString"));
  return version != nullptr ? "GNUstep " + objc::text(version) : "GNUstep";
}

}  // namespace

namespace Helpers {

std::string OSVersion() {
  return distributionName() + ", " + System::KernelVersion() + ", " + gnustepName();
}

}  // namespace Helpers

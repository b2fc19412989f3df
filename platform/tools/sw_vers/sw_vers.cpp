// sw_vers -productVersion | -buildVersion: the system's version (os-release VERSION_ID, else the
// kernel release) or build (BUILD_ID, else VERSION_CODENAME, else the kernel release) as one line;
// an empty output when the machine does not tell.
#include "platform/tools/facts/FactSource.h"
#include "platform/tools/facts/TextFields.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::optional<std::string> productVersion(const tools::FactSource& facts) {
  if (auto version = facts.OSReleaseField("VERSION_ID")) return version;
  return facts.KernelRelease();
}

std::optional<std::string> buildVersion(const tools::FactSource& facts) {
  if (auto build = facts.OSReleaseField("BUILD_ID")) return build;
  if (auto codename = facts.OSReleaseField("VERSION_CODENAME")) return codename;
  return facts.KernelRelease();
}

void printLine(const std::optional<std::string>& value) {
  if (value) std::printf("%s\n", tools::CleanText(*value).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const auto facts = tools::FactSource::FromEnvironment();
  if (argc == 2 && std::strcmp(argv[1], "-productVersion") == 0) {
    printLine(productVersion(facts));
  } else if (argc == 2 && std::strcmp(argv[1], "-buildVersion") == 0) {
    printLine(buildVersion(facts));
  } else {
    std::fprintf(stderr, "usage: sw_vers -productVersion | -buildVersion\n");
    return 64;
  }
  return 0;
}

// system_profiler -listDataTypes
// system_profiler [-xml] [-detailLevel mini|basic|full] [dataType ...]
// The machine's hardware, software and wireless overviews, all of them or the named data types
// (names compare without regard to case; unknown ones are left out), as a property list with -xml
// or as a text report. Every level gives the same facts.
#include "platform/tools/facts/FactSource.h"
#include "platform/tools/system_profiler/HardwareOverview.h"
#include "platform/tools/system_profiler/ProfileWriter.h"
#include "platform/tools/system_profiler/SoftwareOverview.h"

#include <cstdio>
#include <functional>
#include <string>
#include <strings.h>
#include <vector>

namespace {

struct DataType {
  const char* name;
  std::function<tools::ProfileSection(const tools::FactSource&)> make;
};

const std::vector<DataType>& dataTypes() {
  static const std::vector<DataType> types = {
      {"SPHardwareDataType", tools::HardwareOverview},
      {"SPSoftwareDataType", tools::SoftwareOverview},
      {"SPAirPortDataType", [](const tools::FactSource&) { return tools::WirelessOverview(); }},
  };
  return types;
}

int usage() {
  std::fprintf(stderr, "usage: system_profiler -listDataTypes\n"
                       "       system_profiler [-xml] [-detailLevel mini|basic|full] [dataType ...]\n");
  return 64;
}

bool isLevel(const std::string& level) { return level == "mini" || level == "basic" || level == "full"; }

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "-listDataTypes") {
    std::string list = "Available Datatypes:\n";
    for (const auto& type : dataTypes()) list += std::string(type.name) + "\n";
    std::fputs(list.c_str(), stdout);
    return 0;
  }
  bool xml = false;
  std::vector<std::string> requested;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "-xml") {
      xml = true;
    } else if (arguments[i] == "-detailLevel") {
      if (++i == arguments.size() || !isLevel(arguments[i])) return usage();
    } else if (arguments[i].starts_with("-")) {
      return usage();
    } else {
      requested.push_back(arguments[i]);
    }
  }
  const auto facts = tools::FactSource::FromEnvironment();
  std::vector<tools::ProfileSection> sections;
  for (const auto& type : dataTypes()) {
    bool wanted = requested.empty();
    for (const auto& name : requested) wanted = wanted || strcasecmp(name.c_str(), type.name) == 0;
    if (wanted) sections.push_back(type.make(facts));
  }
  const std::string profile = xml ? tools::PropertyListProfile(sections) : tools::TextProfile(sections);
  std::fputs(profile.c_str(), stdout);
  return 0;
}

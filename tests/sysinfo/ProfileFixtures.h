// Profiler outputs for tests: property-list text of sections and items, and a whole machine.
#pragma once

#include "tests/sysinfo/FakeToolRunner.h"

#include <memory>
#include <string>

namespace testing_support {

constexpr const char* kHardwareCommand = "system_profiler -xml -detailLevel basic SPHardwareDataType";
constexpr const char* kSoftwareCommand = "system_profiler -xml -detailLevel basic SPSoftwareDataType";
constexpr const char* kListCommand = "system_profiler -listDataTypes";

// <key>key</key><string>value</string>
std::string stringEntry(const std::string& key, const std::string& value);
// A section dictionary: "_dataType" and "_items" holding one item per body (the dictionaries' inner entries).
std::string section(const std::string& dataType, const std::vector<std::string>& itemBodies);
// A property-list document whose root array holds the sections, as the tool prints it.
std::string plist(const std::vector<std::string>& sections);
// The hardware overview of a sample machine with `memory` as its physical memory ("" leaves it out).
std::string hardwareItem(const std::string& memory = "16 GB");
// A software overview item with the given entries.
std::string softwareProfile(const std::string& itemBody);

// A runner that answers the data-type list, the hardware and software profiles of the sample
// machine and the version tool ("10.13.6\n", "17G65\n").
std::shared_ptr<FakeToolRunner> sampleMachine();

}  // namespace testing_support

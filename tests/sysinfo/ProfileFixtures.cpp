/*
 * Builds property-list text in layers: entries make up item bodies, bodies go into sections, and
 * sections into a document with an array at its root. The sample machine stores such documents in
 * a fake runner, each under the exact command line it answers. Texts are joined as they are,
 * without XML escaping, so keys and values must not contain characters such as < or &.
 */
#include "tests/sysinfo/ProfileFixtures.h"

namespace testing_support {

std::string stringEntry(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>\n";
}

std::string section(const std::string& dataType, const std::vector<std::string>& itemBodies) {
  std::string text = "<dict>\n" + stringEntry("_dataType", dataType) + "<key>_items</key>\n<array>\n";
  // No bodies still gives an empty "_items" array; a test that needs the key absent writes the
  // dictionary by hand.
  for (const auto& body : itemBodies) text += "<dict>\n" + body + "</dict>\n";
  return text + "</array>\n</dict>\n";
}

std::string plist(const std::vector<std::string>& sections) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
  for (const auto& part : sections) text += part;
  return text + "</array>\n</plist>\n";
}

std::string hardwareItem(const std::string& memory) {
  std::string body = stringEntry("_name", "hardware_overview") + stringEntry("cpu_type", "Sample CPU") +
                     stringEntry("current_processor_speed", "2.45 GHz") + stringEntry("machine_model", "Sample1,1") +
                     stringEntry("l2_cache_share", "512 KB") + "<key>number_processors</key><integer>8</integer>\n" +
                     "<key>packages</key><integer>1</integer>\n";
  // An empty argument omits the whole entry, so the key is missing instead of holding empty text.
  if (!memory.empty()) body += stringEntry("physical_memory", memory);
  return body;
}

std::string softwareProfile(const std::string& itemBody) {
  return plist({section("SPSoftwareDataType", {stringEntry("_name", "os_overview") + itemBody})});
}

std::shared_ptr<FakeToolRunner> sampleMachine() {
  auto runner = std::make_shared<FakeToolRunner>();
  // The first line is a heading, and the names follow one per line.
  runner->answers[kListCommand] = "Available Datatypes:\nSPHardwareDataType\nSPSoftwareDataType\nSPAirPortDataType\n";
  runner->answers[kHardwareCommand] = plist({section("SPHardwareDataType", {hardwareItem()})});
  runner->answers[kSoftwareCommand] =
      softwareProfile(stringEntry("os_version", "Sample OS 12") + stringEntry("kernel_version", "Linux 6.1") +
                      stringEntry("boot_volume", "/dev/sda1") + stringEntry("boot_mode", "normal") +
                      stringEntry("local_host_name", "sample") + stringEntry("secure_vm", "secure_vm_disabled") +
                      stringEntry("uptime", "up 1:02:03:04") + stringEntry("user_name", "Sample User (sampleuser)"));
  // The answers end in a newline, as command-line tools print them.
  runner->answers["sw_vers -productVersion"] = "10.13.6\n";
  runner->answers["sw_vers -buildVersion"] = "17G65\n";
  return runner;
}

}  // namespace testing_support

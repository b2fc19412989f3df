/*
 * Gathers the processor, memory, model and firmware facts into a section with a single item.
 * /proc/cpuinfo is read once and its text shared by the helpers that need it, while the other
 * facts come from their own files through FactSource. Each helper returns nullopt for an unknown
 * fact, which add then drops, and the order of the add calls is the order in the report.
 */
#include "platform/tools/system_profiler/HardwareOverview.h"

#include "platform/tools/facts/TextFields.h"

#include <cstdio>
#include <set>

namespace tools {

namespace {

void add(ProfileItem& item, const std::string& key, const std::string& label, const std::optional<std::string>& value,
         bool integer = false) {
  if (value && !value->empty()) item.entries.push_back({key, label, *value, integer});
}

// Empty values are passed over, so a later processor's line can supply what the first leaves
// blank.
std::optional<std::string> firstField(const std::string& text, const std::string& name) {
  for (const auto& value : FieldValues(text, name))
    if (!value.empty()) return value;
  return std::nullopt;
}

// "2.45 GHz" for 2445 MHz, "800 MHz" below a gigahertz.
std::string speedText(double megahertz) {
  char text[32];
  if (megahertz >= 1000)
    std::snprintf(text, sizeof text, "%.2f GHz", megahertz / 1000);
  else
    std::snprintf(text, sizeof text, "%.0f MHz", megahertz);
  return text;
}

std::optional<std::string> processorSpeed(const FactSource& facts, const std::string& cpuinfo) {
  // This file gives kilohertz, so 3500000 becomes 3500 MHz and prints as "3.50 GHz". When it is
  // missing or not a positive number, the "cpu MHz" field of cpuinfo is used.
  if (auto kilohertz = facts.Value("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))
    if (auto number = LeadingNumber(*kilohertz); number && *number > 0) return speedText(*number / 1000);
  if (auto megahertz = firstField(cpuinfo, "cpu MHz"))
    if (auto number = LeadingNumber(*megahertz); number && *number > 0) return speedText(*number);
  return std::nullopt;
}

// MemTotal in the form "<number> KB", exact to the kilobyte.
std::optional<std::string> physicalMemory(const FactSource& facts) {
  auto meminfo = facts.Read("/proc/meminfo");
  if (!meminfo) return std::nullopt;
  auto total = firstField(*meminfo, "MemTotal");
  if (!total) return std::nullopt;
  std::string digits;
  // The digits stay text, so no conversion can round or overflow them. From "16315412 kB" the loop
  // takes "16315412", and what remains must be exactly "kB" after trimming; another unit gives no
  // fact instead of a wrong one.
  for (char c : *total) {
    if (c < '0' || c > '9') break;
    digits += c;
  }
  if (digits.empty() || Trimmed(total->substr(digits.size())) != "kB") return std::nullopt;
  return digits + " KB";
}

std::optional<std::string> modelIdentifier(const FactSource& facts) {
  // From the most specific source to the least: the firmware's product name, the device tree's
  // model, then just the architecture.
  if (auto product = facts.Value("/sys/class/dmi/id/product_name")) return product;
  if (auto model = facts.Value("/proc/device-tree/model")) return model;
  if (auto architecture = facts.Architecture()) return "Linux " + *architecture;
  return std::nullopt;
}

// The size of the processor's level 2 cache: "512K" becomes "512 KB".
std::optional<std::string> levelTwoCache(const FactSource& facts) {
  for (int index = 0; index < 10; ++index) {
    const std::string folder = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
    // A missing level file gives nullopt, which also differs from "2", so gaps in the numbering
    // are stepped over.
    if (facts.Value(folder + "level") != "2") continue;
    auto size = facts.Value(folder + "size");
    auto number = size ? LeadingNumber(*size) : std::nullopt;
    if (!number) return std::nullopt;
    // back() needs a non-empty string, which holds because Value returns nullopt instead of an
    // empty one. A size without K or M at its end gives no fact.
    const char unit = size->back();
    const std::string count = std::to_string(static_cast<long long>(*number));
    if (unit == 'K') return count + " KB";
    if (unit == 'M') return count + " MB";
    return std::nullopt;
  }
  return std::nullopt;
}

// Zero means that cpuinfo lacked the field, so it is reported as unknown and not as "0".
std::optional<std::string> countOf(std::size_t count) {
  if (count == 0) return std::nullopt;
  return std::to_string(count);
}

}  // namespace

ProfileSection HardwareOverview(const FactSource& facts) {
  // An unreadable cpuinfo becomes empty text: the facts drawn from it drop out and the others are
  // still reported.
  const std::string cpuinfo = facts.Read("/proc/cpuinfo").value_or("");
  ProfileItem item{"hardware_overview", "Hardware Overview", {}};
  add(item, "machine_name", "Model Name", facts.Value("/sys/class/dmi/id/product_family"));
  add(item, "machine_model", "Model Identifier", modelIdentifier(facts));
  auto cpuType = firstField(cpuinfo, "model name");
  add(item, "cpu_type", "Processor Name", cpuType ? cpuType : firstField(cpuinfo, "Hardware"));
  add(item, "current_processor_speed", "Processor Speed", processorSpeed(facts, cpuinfo));
  const auto sockets = FieldValues(cpuinfo, "physical id");
  // "physical id" is repeated for every logical processor, so the set counts distinct values: the
  // ids 0, 0, 1, 1 make 2 packages.
  add(item, "packages", "Number of Processors", countOf(std::set<std::string>(sockets.begin(), sockets.end()).size()), true);
  add(item, "number_processors", "Total Number of Cores", countOf(FieldValues(cpuinfo, "processor").size()), true);
  add(item, "l2_cache_share", "L2 Cache", levelTwoCache(facts));
  add(item, "physical_memory", "Memory", physicalMemory(facts));
  add(item, "boot_rom_version", "Boot ROM Version", facts.Value("/sys/class/dmi/id/bios_version"));
  return {"SPHardwareDataType", "Hardware", {item}};
}

}  // namespace tools

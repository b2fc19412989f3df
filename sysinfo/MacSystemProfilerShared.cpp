// The shared side of MacSystemProfiler: machine facts gathered once per process.
#include "sysinfo/MacSystemProfiler.h"

#include "native/core/SystemVersion.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "sysinfo/ObjectOf.h"
#include "sysinfo/ShellToolRunner.h"

#include <algorithm>
#include <cmath>

namespace {

// The one process-wide record. The runner sits beside the facts it gathered, so replacing the
// whole record drops every cached answer along with its source.
struct SharedFacts {
  // True from the start of a gathering, not from its success; recoverHardware clears it to let a
  // failed one run again.
  bool zInitedShared = false;
  std::vector<std::string> zAllDataTypes;
  // Null until an overview was read as a dictionary; once set it is not read again until
  // SetToolRunner resets the record.
  std::shared_ptr<Dictionary> zHardwareInfo;
  std::string zSystemSoftwareVersion;
  std::string zSystemSoftwareBuild;
  // The caches of the accessors of those names, kept once they are not empty or 0.
  std::string versionVers;
  std::string buildVers;
  std::int64_t versionAsIntVers = 0;
  double memoryBytes = 0;
  double l2CacheBytes = 0;
  std::shared_ptr<sysinfo::ToolRunner> runner;
};

SharedFacts& shared() {
  // Built at the first call, so it is ready however early in the program a fact is asked for.
  static SharedFacts facts;
  return facts;
}

sysinfo::ToolRunner& runner() {
  auto& facts = shared();
  // Made on first use, which is also how a nullptr given to SetToolRunner turns into the program's
  // own runner.
  if (!facts.runner) facts.runner = std::make_shared<sysinfo::ShellToolRunner>();
  return *facts.runner;
}

// The fields of `text` between the bytes `delimiter`, empty fields kept; none for empty text.
std::vector<std::string> splitBytes(const std::string& text, char delimiter) {
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(delimiter, from)) != std::string::npos; from = at + 1)
    fields.push_back(text.substr(from, at - from));
  // The rest after the last delimiter, so "a::b:" split at ':' gives "a", "", "b" and "".
  fields.push_back(text.substr(from));
  return fields;
}

// A value as text; "" for values that have none (a container the tool put where text belongs).
std::string textOf(const Variant& value) {
  try {
    return value.StringValue();
  } catch (const TypeMismatchException&) {
    return {};
  }
}

// Letters and digits only: a name with a space would be split into several words by pExecute, and
// one with a leading dash could pass for an option.
bool isDataTypeName(const std::string& name) { return !name.empty() && std::ranges::all_of(name, ascii::isAlnum); }

}  // namespace

std::string MacSystemProfiler::ProfilerTool() { return (System::BundleFolder() / "Tools" / "system_profiler").string(); }

std::string MacSystemProfiler::VersionTool() { return (System::BundleFolder() / "Tools" / "sw_vers").string(); }

void MacSystemProfiler::SetToolRunner(std::shared_ptr<sysinfo::ToolRunner> runner) {
  // The reset has to come first, since it clears the runner too. Inside this function the
  // parameter hides the function runner().
  shared() = SharedFacts{};
  shared().runner = std::move(runner);
}

// Arguments are joined and split again at spaces, so {"a b", "", "c"} reaches the tool as the
// three words a, b and c. The tool's path is added apart from them and stays one word even when
// the bundle's folder has a space in its name.
std::string MacSystemProfiler::pExecute(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{ProfilerTool()};
  for (const auto& word : splitBytes(Join(arguments, " "), ' '))
    if (!word.empty()) command.push_back(word);
  return runner().Run(command);
}

std::string MacSystemProfiler::checkedDataType(const std::string& name) {
  const auto& known = shared().zAllDataTypes;
  if (isDataTypeName(name)) {
    // Without a list to compare with, the name passes on its characters alone and keeps the
    // caller's spelling.
    if (known.empty()) return name;
    for (const auto& type : known)
      if (StrComp(type, name, 1) == 0) return type;
  }
  throw InvalidArgumentException("The system profiler has no data type \"" + name + "\"");
}

bool MacSystemProfiler::IsAvailable() { return runner().IsInstalled(ProfilerTool()); }

void MacSystemProfiler::ConstructorShared() {
  auto& facts = shared();
  // A missing tool leaves the flag false, so each later call looks for it again.
  if (facts.zInitedShared || !IsAvailable()) return;
  // Set before the steps run, so a call arriving during the gathering returns at the test above.
  // The list of data types comes first because checkedDataType compares names with it. Each step
  // returns early when its facts are present, so a repeated gathering fetches just what is
  // lacking.
  facts.zInitedShared = true;
  pInitAllDataTypes();
  pInitHardwareInfo();
  pInitSystemSoftwareInfo();
}

void MacSystemProfiler::pInitAllDataTypes() {
  auto& list = shared().zAllDataTypes;
  if (!list.empty()) return;
  // "\r\n" must go before "\n": the other way round, "a\r\nb" would become "a\r\rb" and leave an
  // empty entry between the two names.
  std::string text = ReplaceAll(ReplaceAll(pExecute({"-listDataTypes"}), "\r\n", "\r"), "\n", "\r");
  list = splitBytes(Trim(text), '\r');
  // The first line is not taken as a data type: "head\nA\nB" leaves A and B.
  if (!list.empty()) list.erase(list.begin());
  while (!list.empty() && list.back().empty()) list.pop_back();
}

void MacSystemProfiler::pInitHardwareInfo() {
  auto& facts = shared();
  if (facts.zHardwareInfo) return;
  MacSystemProfiler profiler(DetailLevel::Basic, {"SPHardwareDataType"});
  // The overview is the first entry of the section's "_items".
  auto item = sysinfo::objectOf<Dictionary>(
      profiler.Section("SPHardwareDataType")->Child("_items")->Child(0)->VariantValue());
  if (!item) throw IllegalCastException("The hardware overview is no dictionary");
  // Stored only after the check, so a failed reading leaves the pointer null and the next
  // gathering tries again.
  facts.zHardwareInfo = item;
}

void MacSystemProfiler::pInitSystemSoftwareInfo() {
  auto& facts = shared();
  // One blank answer is enough to ask for both again.
  if (!facts.zSystemSoftwareVersion.empty() && !facts.zSystemSoftwareBuild.empty()) return;
  facts.zSystemSoftwareVersion = runner().Run({VersionTool(), "-productVersion"});
  facts.zSystemSoftwareBuild = runner().Run({VersionTool(), "-buildVersion"});
}

Variant MacSystemProfiler::pGetHardwareValue(const std::string& key) {
  ConstructorShared();
  auto& info = shared().zHardwareInfo;
  // ConstructorShared returns quietly when the tool is not installed, so the overview can still be
  // null here.
  if (!info) throw NilObjectException("No hardware overview");
  return info->Value(key);
}

// Clears the flag and gathers once more. When the overview is there and merely lacks the key, it
// is kept and the profiler is not run for it again.
void MacSystemProfiler::recoverHardware() {
  shared().zInitedShared = false;
  try {
    ConstructorShared();
  } catch (const RuntimeException&) {
    // A failed run or reading of the tools: the accessor answers its empty value; the next read
    // tries again.
  }
}

std::string MacSystemProfiler::hardwareText(const std::string& key) {
  try {
    return pGetHardwareValue(key).StringValue();
  } catch (const RuntimeException&) {
    // No overview (NilObjectException), the key absent (KeyNotFoundException), a value without
    // text (TypeMismatchException) or a failed gathering.
    recoverHardware();
    // The key is not read a second time: even after a successful recovery this call answers "",
    // and the next one benefits.
    return {};
  }
}

Variant MacSystemProfiler::hardwareVariant(const std::string& key) {
  try {
    return pGetHardwareValue(key);
  } catch (const RuntimeException&) {
    // No overview, the key absent or a failed gathering.
    recoverHardware();
    return {};
  }
}

std::string MacSystemProfiler::HW_BootROMVersion() { return hardwareText("boot_rom_version"); }
std::string MacSystemProfiler::HW_BusSpeed() { return hardwareText("bus_speed"); }
std::string MacSystemProfiler::HW_CPUType() { return hardwareText("cpu_type"); }
std::string MacSystemProfiler::HW_L2CachePerProcessor() { return hardwareText("l2_cache_share"); }
std::string MacSystemProfiler::HW_MachineName() { return hardwareText("machine_name"); }
std::string MacSystemProfiler::HW_Memory() { return hardwareText("physical_memory"); }
std::string MacSystemProfiler::HW_ModelIdentifier() { return hardwareText("machine_model"); }
// The core count comes from "number_processors"; the number of processors is under "packages".
Variant MacSystemProfiler::HW_NumberOfCores() { return hardwareVariant("number_processors"); }
Variant MacSystemProfiler::HW_NumberOfProcessors() { return hardwareVariant("packages"); }
std::string MacSystemProfiler::HW_ProcessorSpeed() { return hardwareText("current_processor_speed"); }
std::string MacSystemProfiler::HW_SerialNumber() { return hardwareText("serial_number"); }
std::string MacSystemProfiler::HW_SMCVersion() { return hardwareText("SMC_version_system"); }
std::string MacSystemProfiler::HW_UUID() { return hardwareText("platform_UUID"); }

double MacSystemProfiler::HW_MemoryAsBytes() {
  auto& r = shared().memoryBytes;
  // 0 stands for "not known yet", so a missing or unreadable size is looked up again at each call.
  if (r == 0) r = pMemoryStringAsDouble(HW_Memory());
  return r;
}

double MacSystemProfiler::HW_L2CachePerProcessorAsBytes() {
  auto& r = shared().l2CacheBytes;
  if (r == 0) r = pMemoryStringAsDouble(HW_L2CachePerProcessor());
  return r;
}

// Turns a size such as "16 GB" into bytes with binary units: 16 * 2^30 = 17179869184. Text that is
// not exactly two fields, or has an unknown unit, gives its plain number.
double MacSystemProfiler::pMemoryStringAsDouble(const std::string& text) {
  if (text.empty()) return 0;
  const auto parts = splitBytes(text, ' ');
  double number = Val(parts[0]);
  if (parts.size() != 2) return number;
  static const std::pair<const char*, int> units[] = {{"PB", 50}, {"TB", 40}, {"GB", 30}, {"MB", 20}, {"KB", 10}};
  for (const auto& [unit, power] : units)
    if (StrComp(parts[1], unit, 1) == 0) return number * std::ldexp(1.0, power);
  return number;
}

std::string MacSystemProfiler::SystemSoftwareVersion() {
  auto& facts = shared();
  if (facts.versionVers.empty()) {
    // Unlike the hardware accessors, this lets an exception from the gathering reach the caller.
    ConstructorShared();
    facts.versionVers = facts.zSystemSoftwareVersion;
  }
  return facts.versionVers;
}

std::string MacSystemProfiler::SystemSoftwareBuild() {
  auto& facts = shared();
  if (facts.buildVers.empty()) {
    // Asks the version tool directly, so the build does not depend on the profiler or on a
    // readable hardware overview.
    pInitSystemSoftwareInfo();
    facts.buildVers = facts.zSystemSoftwareBuild;
  }
  return facts.buildVers;
}

std::int64_t MacSystemProfiler::SystemSoftwareVersionAsInt() {
  auto& facts = shared();
  // A version that converts to 0 is not kept and is converted anew at the next call.
  if (facts.versionAsIntVers == 0) {
    ConstructorShared();
    facts.versionAsIntVers = Carbon::VersionAsInteger(facts.zSystemSoftwareVersion);
  }
  return facts.versionAsIntVers;
}

// Runs the tool at each call and caches nothing, so a caller needing several values pays for
// several runs. The item name is empty, so "_name" does not narrow the search.
Variant MacSystemProfiler::pGetSoftwareValue(const std::string& key) {
  MacSystemProfiler profiler(DetailLevel::Basic, {"SPSoftwareDataType"});
  return profiler.Value(key, "", "", "_name");
}

std::string MacSystemProfiler::SW_BootMode() { return textOf(pGetSoftwareValue("boot_mode")); }
std::string MacSystemProfiler::SW_BootVolume() { return textOf(pGetSoftwareValue("boot_volume")); }
std::string MacSystemProfiler::SW_ComputerName() { return textOf(pGetSoftwareValue("local_host_name")); }
std::string MacSystemProfiler::SW_KernelVersion() { return textOf(pGetSoftwareValue("kernel_version")); }
std::string MacSystemProfiler::SW_SystemVersion() { return textOf(pGetSoftwareValue("os_version")); }

bool MacSystemProfiler::SW_SecureVMEnabled() {
  // The underscore counts: a value ending in "_enabled" matches, a bare "enabled" does not, and a
  // missing value reads as false.
  return textOf(pGetSoftwareValue("secure_vm")).find("_enabled") != std::string::npos;
}

// Reads days, hours, minutes and seconds from the left: "up 1:2:3:4" gives 86400 + 7200 + 180 + 4
// = 93784. Missing text has no fields and gives 0.
double MacSystemProfiler::SW_UptimeInSecs() {
  const auto parts = splitBytes(Replace(textOf(pGetSoftwareValue("uptime")), "up ", ""), ':');
  static const double scales[] = {24 * 3600, 3600, 60, 1};
  double seconds = 0;
  // The bound of 4 keeps the index inside scales; further fields are ignored.
  for (std::size_t i = 0; i < parts.size() && i < 4; ++i) seconds += Val(parts[i]) * scales[i];
  return seconds;
}

std::shared_ptr<Date> MacSystemProfiler::SW_BootDate() {
  auto date = std::make_shared<Date>();
  // With no readable uptime nothing is subtracted and the date stays as it was made.
  date->TotalSeconds(date->TotalSeconds() - SW_UptimeInSecs());
  return date;
}

std::string MacSystemProfiler::SW_UserNameLong() {
  const std::string text = textOf(pGetSoftwareValue("user_name"));
  // "Full Name (short)" gives "Full Name"; without a parenthesis, find returns npos and substr
  // takes the whole text.
  return Trim(text.substr(0, text.find('(')));
}

std::string MacSystemProfiler::SW_UserNameShort() {
  const std::string text = textOf(pGetSoftwareValue("user_name"));
  const auto open = text.find('(');
  if (open == std::string::npos) return Trim(text);
  // The closing parenthesis of "Full Name (short)": the last character, whole.
  const std::string inner = text.substr(open + 1);
  // For "Full Name (short)", inner is "short)" and the result "short".
  return Trim(Left(inner, Len(inner) - 1));
}

// Takes the first matching node that has a "_name", and "" when none does. Failures of the
// profiler run are raised to the caller.
std::string MacSystemProfiler::CurrentSSID() {
  MacSystemProfiler profiler({"AirPort"});
  for (const auto& node :
       profiler.Profile()->FindByKey("spairport_current_network_information", MacPListBrowser::MatchType::Exact, true))
    if (node->HasKey("_name")) return textOf(node->Child("_name")->VariantValue());
  return {};
}

std::vector<std::string> MacSystemProfiler::AllDataTypes() {
  ConstructorShared();
  return shared().zAllDataTypes;
}

std::string MacSystemProfiler::AllDataTypes(std::int64_t index) {
  ConstructorShared();
  const auto& list = shared().zAllDataTypes;
  // The sign is tested before the cast, which would turn a negative index into a huge one. An
  // empty list refuses every index.
  if (index < 0 || index >= static_cast<std::int64_t>(list.size())) throw OutOfBoundsException();
  return list[static_cast<std::size_t>(index)];
}

// The hardware accessors swallow their own failures, so a missing hardware fact does not fail the
// test; a blank version or build does, and so does an exception from the version or software
// reads.
bool MacSystemProfiler::SelfTestShared() {
  try {
    Variant v = HW_BootROMVersion();
    v = HW_BusSpeed();
    v = HW_CPUType();
    v = HW_UUID();
    v = HW_L2CachePerProcessor();
    v = HW_MachineName();
    v = HW_Memory();
    v = HW_ModelIdentifier();
    v = HW_NumberOfCores();
    v = HW_NumberOfProcessors();
    v = HW_ProcessorSpeed();
    v = HW_SerialNumber();
    v = HW_SMCVersion();
    if (SystemSoftwareVersion().empty() || SystemSoftwareBuild().empty()) return false;
    v = SystemSoftwareVersionAsInt();
    v = SW_BootDate();
    v = SW_BootMode();
    v = SW_BootVolume();
    v = SW_ComputerName();
    v = SW_KernelVersion();
    v = SW_SecureVMEnabled();
    v = SW_SystemVersion();
    v = SW_UptimeInSecs();
    v = SW_UserNameLong();
    v = SW_UserNameShort();
    return true;
  } catch (const RuntimeException&) {
    // A fact the tools could not give.
    return false;
  }
}

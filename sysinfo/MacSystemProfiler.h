// One run of the system profiler tool for a detail level and a set of data types, parsed into a
// property-list tree: the sections it produced, their items, values found by key, the XML itself
// and, on request, the tool's text report. The class's shared side gathers machine facts once per
// process (the data types the tool knows, the hardware overview, the system version and build)
// and answers hardware, software and version questions.
//
// The tools are the bundle's own (Tools/system_profiler and Tools/sw_vers), run through a
// replaceable ToolRunner with argument vectors and a time-out; their output is untrusted and a
// data-type name reaches the command line only when it is one of the tool's own names.
#pragma once

#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/Variant.h"
#include "sysinfo/MacPListBrowser.h"
#include "sysinfo/ToolRunner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Date;

class MacSystemProfiler : public Object {
 public:
  // Any other value counts as Full.
  enum class DetailLevel : std::int64_t { Mini = 0, Basic = 1, Full = 2 };

  // Runs the tool once. NilObjectException when its output holds no property list; the node
  // errors of the tree, or KeyNotFoundException, when the profile is not an array of sections that
  // each name their "_dataType"; InvalidArgumentException for a data-type name the tool does not list.
  MacSystemProfiler(DetailLevel detailLevel, const std::vector<std::string>& dataTypes);
  explicit MacSystemProfiler(const std::vector<std::string>& dataTypes);

  // The tool's text report for the profile's data types, cached once it is not empty.
  virtual std::string AsText();
  virtual std::string AsXML() const { return zXMLProfile; }
  virtual std::vector<std::string> DataTypes() const { return zDataTypes; }
  std::string DataTypesAsString() const;
  // Copies: changing them leaves the profile alone. KeyNotFoundException for a data type the
  // profile lacks; an empty name addresses the only section of a one-section profile.
  virtual std::shared_ptr<MacPListBrowser> Item(const std::string& dataType, std::int64_t index) const;
  virtual std::int64_t ItemCount(const std::string& dataType) const;
  virtual MacPListBrowser::Nodes Items(const std::string& dataType) const;
  virtual std::shared_ptr<MacPListBrowser> Profile() const;
  virtual std::shared_ptr<MacPListBrowser> Section(const std::string& dataType) const;
  virtual std::int64_t SectionCount() const { return zSections->Count(); }
  // The value of the first node under `key` below the sections' "_items" (only inside the item
  // whose `nameKey` is `itemName` when both are given); Nil when there is none or `key` is blank.
  virtual Variant Value(const std::string& key, const std::string& dataType = {}, const std::string& itemName = {},
                        const std::string& nameKey = {}) const;

  // Shared facts.
  static std::vector<std::string> AllDataTypes();
  static std::string AllDataTypes(std::int64_t index);
  static std::string CurrentSSID();
  static bool IsAvailable();
  static bool SelfTestShared();
  static std::string SystemSoftwareBuild();
  static std::string SystemSoftwareVersion();
  static std::int64_t SystemSoftwareVersionAsInt();

  // Hardware facts: never raise; empty text, Nil or 0 when the overview lacks them.
  static std::string HW_BootROMVersion();
  static std::string HW_BusSpeed();
  static std::string HW_CPUType();
  static std::string HW_L2CachePerProcessor();
  static double HW_L2CachePerProcessorAsBytes();
  static std::string HW_MachineName();
  static std::string HW_Memory();
  static double HW_MemoryAsBytes();
  static std::string HW_ModelIdentifier();
  static Variant HW_NumberOfCores();
  static Variant HW_NumberOfProcessors();
  static std::string HW_ProcessorSpeed();
  static std::string HW_SerialNumber();
  static std::string HW_SMCVersion();
  static std::string HW_UUID();

  // Software facts: a fresh software profile at every call.
  static std::shared_ptr<Date> SW_BootDate();
  static std::string SW_BootMode();
  static std::string SW_BootVolume();
  static std::string SW_ComputerName();
  static std::string SW_KernelVersion();
  static bool SW_SecureVMEnabled();
  static std::string SW_SystemVersion();
  static double SW_UptimeInSecs();
  static std::string SW_UserNameLong();
  static std::string SW_UserNameShort();

  // The bundle's stand-ins for the profiler and the version tool.
  static std::string ProfilerTool();
  static std::string VersionTool();
  // Every later tool run goes through `runner` (nullptr: the program's own), and the shared facts
  // are gathered afresh.
  static void SetToolRunner(std::shared_ptr<sysinfo::ToolRunner> runner);

 private:
  std::string pFixDataType(const std::string& dataType) const;
  // The section of a data type by the lookup rule (the tree's own node).
  std::shared_ptr<MacPListBrowser> sectionNode(const std::string& dataType) const;

  static void ConstructorShared();
  static std::string pExecute(const std::vector<std::string>& arguments);
  static Variant pGetHardwareValue(const std::string& key);
  static Variant pGetSoftwareValue(const std::string& key);
  static void pInitAllDataTypes();
  static void pInitHardwareInfo();
  static void pInitSystemSoftwareInfo();
  static double pMemoryStringAsDouble(const std::string& text);
  // A hardware text under `key`, or "" after the recovery of a failed read.
  static std::string hardwareText(const std::string& key);
  static Variant hardwareVariant(const std::string& key);
  static void recoverHardware();
  // The tool's own spelling of a data-type name; InvalidArgumentException for a name it lacks.
  static std::string checkedDataType(const std::string& name);

  std::vector<std::string> zDataTypes;
  std::string zDetailLevelString;
  std::shared_ptr<MacPListBrowser> zProfile;
  std::shared_ptr<Dictionary> zSections;
  std::string zTextProfile;
  std::string zXMLProfile;
};

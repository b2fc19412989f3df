// The bundle's stand-in profiler and version tools, read through the system profile: on fake
// trees of /proc, /sys and /etc files, and on this machine against what its files say.
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/Shell.h"
#include "sysinfo/MacSystemProfiler.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <vector>
#include <unistd.h>

namespace {

using Files = std::map<std::string, std::string>;

// A fake machine: a sample of every file the tools read.
Files sampleFiles() {
  // Several entries are there to catch a wrong pick. The level 1 cache comes before the level 2
  // one, the current speeds of 800 and 1200 MHz differ from the 3400000 kHz maximum, the root
  // mount is the second line, and the passwd entry for this user follows one with the next user
  // id. The product name holds characters that XML must escape.
  return {
      {"proc/cpuinfo",
       "processor\t: 0\nphysical id\t: 0\nmodel name\t: Sample CPU @ 3.4GHz\ncpu MHz\t\t: 800.000\n\n"
       "processor\t: 1\nphysical id\t: 1\nmodel name\t: Sample CPU @ 3.4GHz\ncpu MHz\t\t: 1200.000\n"},
      {"proc/meminfo", "MemTotal:       16318424 kB\nMemFree:         1000 kB\n"},
      {"sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "3400000\n"},
      {"sys/devices/system/cpu/cpu0/cache/index0/level", "1\n"},
      {"sys/devices/system/cpu/cpu0/cache/index0/size", "32K\n"},
      {"sys/devices/system/cpu/cpu0/cache/index2/level", "2\n"},
      {"sys/devices/system/cpu/cpu0/cache/index2/size", "1024K\n"},
      {"sys/class/dmi/id/product_name", "Board & <Co>\n"},
      {"sys/class/dmi/id/product_family", "Sample Family\n"},
      {"sys/class/dmi/id/bios_version", "1.2.3\n"},
      {"etc/os-release", "NAME=\"Sample Linux\"\nPRETTY_NAME=\"Sample Linux 22.04 LTS\"\nVERSION_ID=\"22.04\"\n"
                         "VERSION_CODENAME=jammy\n"},
      {"proc/sys/kernel/osrelease", "6.1.0-test\n"},
      {"proc/sys/kernel/hostname", "samplehost\n"},
      {"proc/sys/kernel/arch", "aarch64\n"},
      {"proc/uptime", "93784.55 1000.00\n"},
      {"proc/self/mounts", "proc /proc proc rw 0 0\n/dev/sda2 / ext4 rw 0 0\n"},
      {"etc/passwd", "other:x:" + std::to_string(getuid() + 1) + ":1::/:/bin/sh\nsampleuser:x:" + std::to_string(getuid()) +
                         ":100:Sample User,,,:/home/s:/bin/bash\n"},
  };
}

// Here the real tools of the bundle run as processes. GULLRAKE_FACTS_ROOT, inherited through the
// environment, tells them which tree to read; when it is not set they read this machine's own
// files.
class StandInToolsTest : public testing::Test {
 protected:
  void SetUp() override {
    System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
    // A null runner brings back the real one and forgets facts that an earlier test may have left.
    MacSystemProfiler::SetToolRunner(nullptr);
  }
  void TearDown() override {
    // Left set, the variable would send the tools of a later test to a tree that has been removed.
    unsetenv("GULLRAKE_FACTS_ROOT");
    System::SetBundleFolder({});
    MacSystemProfiler::SetToolRunner(nullptr);
  }

  // Points the tools at a fresh fake tree holding the files, and forgets the facts gathered so far.
  void machine(const Files& files) {
    // The fixture owns the folder, since the tools read it long after this call. Growing the
    // vector moves only the pointers, so root stays valid.
    const auto& root = machines_.emplace_back(std::make_unique<testing_support::ScratchFolder>("machine"))->path();
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories((root / path).parent_path());
      // The temporary stream is closed at the end of the statement, so the text is on disk before
      // a tool starts. Binary mode and a std::string carry zero bytes through unchanged.
      std::ofstream(root / path, std::ios::binary) << text;
    }
    setenv("GULLRAKE_FACTS_ROOT", root.c_str(), 1);
    // The facts are forgotten only once the tree and the variable are in place, so the next
    // gathering sees the new machine. This lets one test go through several machines.
    MacSystemProfiler::SetToolRunner(nullptr);
  }

  static int exitCode(const std::vector<std::string>& arguments) {
    Shell shell;
    shell.ExecuteArguments(arguments);
    return shell.ErrorCode();
  }

 private:
  // The fake trees of the test, removed at its end.
  std::vector<std::unique_ptr<testing_support::ScratchFolder>> machines_;
};

TEST_F(StandInToolsTest, TheSampleMachinesFactsReachTheProfile) {
  machine(sampleFiles());
  EXPECT_TRUE(MacSystemProfiler::IsAvailable());
  EXPECT_EQ(MacSystemProfiler::AllDataTypes(),
            (std::vector<std::string>{"SPHardwareDataType", "SPSoftwareDataType", "SPAirPortDataType"}));
  // Taken from the maximum of 3400000 kHz, that is 3400 MHz, and not from the current speeds or
  // the 3.4GHz in the model name.
  EXPECT_EQ(MacSystemProfiler::HW_ProcessorSpeed(), "3.40 GHz");
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "Sample CPU @ 3.4GHz");
  EXPECT_EQ(MacSystemProfiler::HW_Memory(), "16318424 KB");
  // The kB of meminfo are units of 1024 bytes.
  EXPECT_EQ(MacSystemProfiler::HW_MemoryAsBytes(), 16318424.0 * 1024);
  // The name has been escaped into the property list and read back, so & and < must come out as
  // they went in.
  EXPECT_EQ(MacSystemProfiler::HW_ModelIdentifier(), "Board & <Co>");
  EXPECT_EQ(MacSystemProfiler::HW_MachineName(), "Sample Family");
  EXPECT_EQ(MacSystemProfiler::HW_BootROMVersion(), "1.2.3");
  EXPECT_EQ(MacSystemProfiler::HW_L2CachePerProcessorAsBytes(), 1024 * 1024);
  EXPECT_EQ(MacSystemProfiler::HW_NumberOfCores().Int64Value(), 2);
  // The two processors have different physical ids, so both counts are 2.
  EXPECT_EQ(MacSystemProfiler::HW_NumberOfProcessors().Int64Value(), 2);
  // The tree has no file with a serial number or UUID, and such facts are empty rather than made
  // up.
  EXPECT_EQ(MacSystemProfiler::HW_SerialNumber(), "");
  EXPECT_EQ(MacSystemProfiler::HW_UUID(), "");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "22.04\n");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersionAsInt(), 220400);
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareBuild(), "jammy\n");
  EXPECT_EQ(MacSystemProfiler::SW_SystemVersion(), "Sample Linux 22.04 LTS");
  EXPECT_EQ(MacSystemProfiler::SW_KernelVersion(), "Linux 6.1.0-test");
  EXPECT_EQ(MacSystemProfiler::SW_BootVolume(), "/dev/sda2");
  EXPECT_EQ(MacSystemProfiler::SW_ComputerName(), "samplehost");
  // The fraction of 93784.55 is dropped, not rounded up.
  EXPECT_EQ(MacSystemProfiler::SW_UptimeInSecs(), 93784);
  // The passwd field reads "Sample User,,,", and only the part before the first comma is the name.
  EXPECT_EQ(MacSystemProfiler::SW_UserNameLong(), "Sample User");
  EXPECT_EQ(MacSystemProfiler::SW_UserNameShort(), "sampleuser");
  EXPECT_FALSE(MacSystemProfiler::SW_SecureVMEnabled());
  EXPECT_EQ(MacSystemProfiler::CurrentSSID(), "");
  EXPECT_TRUE(MacSystemProfiler::SelfTestShared());
  // Short section names are widened to full data types. The report joins both user names as "long
  // (short)", the form from which the two accessors above take their parts.
  MacSystemProfiler both({"Hardware", "Software"});
  EXPECT_EQ(both.DataTypesAsString(), "SPHardwareDataType SPSoftwareDataType");
  const std::string report = both.AsText();
  EXPECT_NE(report.find("      Processor Speed: 3.40 GHz\n"), std::string::npos) << report;
  EXPECT_NE(report.find("      User Name: Sample User (sampleuser)\n"), std::string::npos) << report;
}

TEST_F(StandInToolsTest, MissingFactsFallBackOrAreLeftOut) {
  // Each row removes a source and names the one that steps in. Without a maximum frequency the
  // first processor's 800 MHz counts. The model falls back to the device tree, whose closing zero
  // byte is dropped, and then to "Linux" and the architecture. Without VERSION_ID the kernel
  // release is the version; without a codename BUILD_ID is the build, and failing that the kernel
  // release. With no release file in etc, the one in usr/lib is read.
  const struct {
    const char* what;
    std::vector<std::string> removed;
    Files added;
    const char* speed;
    const char* model;
    const char* version;
    const char* build;
  } cases[] = {
      {"no frequency files", {"sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"}, {}, "800 MHz", "Board & <Co>",
       "22.04\n", "jammy\n"},
      {"a device tree", {"sys/class/dmi/id/product_name"}, {{"proc/device-tree/model", std::string("Sample Board\0", 13)}},
       "3.40 GHz", "Sample Board", "22.04\n", "jammy\n"},
      {"no model files", {"sys/class/dmi/id/product_name"}, {}, "3.40 GHz", "Linux aarch64", "22.04\n", "jammy\n"},
      {"a rolling release", {"etc/os-release"}, {{"etc/os-release", "NAME=Rolling\nBUILD_ID=rolling\n"}}, "3.40 GHz",
       "Board & <Co>", "6.1.0-test\n", "rolling\n"},
      {"no release file", {"etc/os-release"}, {{"usr/lib/os-release", "VERSION_ID=9\n"}}, "3.40 GHz", "Board & <Co>",
       "9\n", "6.1.0-test\n"},
  };
  for (const auto& c : cases) {
    Files files = sampleFiles();
    // Files are removed before others are added, because the rolling release takes away
    // etc/os-release and puts another in the same place.
    for (const auto& path : c.removed) files.erase(path);
    for (const auto& [path, text] : c.added) files[path] = text;
    machine(files);
    EXPECT_EQ(MacSystemProfiler::HW_ProcessorSpeed(), c.speed) << c.what;
    EXPECT_EQ(MacSystemProfiler::HW_ModelIdentifier(), c.model) << c.what;
    EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), c.version) << c.what;
    EXPECT_EQ(MacSystemProfiler::SystemSoftwareBuild(), c.build) << c.what;
  }
}

TEST_F(StandInToolsTest, AMachineThatTellsNothingGivesEmptyFactsAndFailsTheSelfTest) {
  machine({});
  // Availability tells only that the tool is there, so it holds even on an empty tree.
  EXPECT_TRUE(MacSystemProfiler::IsAvailable());
  EXPECT_EQ(MacSystemProfiler::HW_ProcessorSpeed(), "");
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "");
  EXPECT_EQ(MacSystemProfiler::HW_MemoryAsBytes(), 0);
  EXPECT_EQ(MacSystemProfiler::HW_ModelIdentifier(), "");
  EXPECT_TRUE(MacSystemProfiler::HW_NumberOfCores().IsNull());
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "");
  EXPECT_EQ(MacSystemProfiler::SW_UptimeInSecs(), 0);
  // The boot mode needs no file: it is "normal" on this empty tree too.
  EXPECT_EQ(MacSystemProfiler::SW_BootMode(), "normal");
  EXPECT_FALSE(MacSystemProfiler::SelfTestShared());
}

TEST_F(StandInToolsTest, OddFactFilesNeitherBreakTheProfileNorInventValues) {
  Files files = sampleFiles();
  // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
  // and the B and a of Bad would become part of it.
  files["proc/cpuinfo"] = "processor : x\nmodel name : \x01" "Bad\xff\xfe Name\x7f" "\ncpu MHz : lots\n\n:::\n";
  // The unit is not the expected kB, so the amount is left out instead of being read as 12 of
  // something else.
  files["proc/meminfo"] = "MemTotal: 12 MB\n";
  files["sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"] = "-5\n";
  files["sys/devices/system/cpu/cpu0/cache/index2/size"] = "big\n";
  // A name that looks like markup must come back as plain text. If it were not escaped, it would
  // close its own element and add a second cpu_type entry.
  files["sys/class/dmi/id/product_name"] = "</string></dict><key>cpu_type</key><string>forged";
  files["proc/uptime"] = "nan\n";
  files["etc/os-release"] = "VERSION_ID=\"unterminated\nPRETTY_NAME='it''s'\n";
  machine(files);
  // The control characters 01 and 7f are dropped, while the bytes ff and fe, which are not valid
  // UTF-8, each become the replacement character EF BF BD.
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "Bad\xEF\xBF\xBD\xEF\xBF\xBD Name");
  EXPECT_EQ(MacSystemProfiler::HW_ModelIdentifier(), "</string></dict><key>cpu_type</key><string>forged");
  // Both sources fail here: the maximum is negative and "lots" is no number.
  EXPECT_EQ(MacSystemProfiler::HW_ProcessorSpeed(), "");
  EXPECT_EQ(MacSystemProfiler::HW_Memory(), "");
  EXPECT_EQ(MacSystemProfiler::HW_L2CachePerProcessor(), "");
  // The processor line counts as a core although its value is x.
  EXPECT_EQ(MacSystemProfiler::HW_NumberOfCores().Int64Value(), 1);
  // A quote that is never closed ends with its line, and quoted pieces side by side are joined, so
  // 'it''s' reads as its.
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "unterminated\n");
  EXPECT_EQ(MacSystemProfiler::SW_SystemVersion(), "its");
  EXPECT_EQ(MacSystemProfiler::SW_UptimeInSecs(), 0);
}

TEST_F(StandInToolsTest, TheToolsRefuseArgumentsTheyDoNotKnow) {
  const std::string profiler = MacSystemProfiler::ProfilerTool(), version = MacSystemProfiler::VersionTool();
  // The tools answer 64 to an unknown option, a surplus argument, a missing or unknown detail
  // level and, for the version tool, no argument at all. A data type they do not know is no error
  // and gives 0.
  const struct {
    std::vector<std::string> arguments;
    int code;
  } cases[] = {
      {{version, "-productVersion"}, 0}, {{version}, 64}, {{version, "-productVersion", "x"}, 64}, {{version, "; id"}, 64},
      {{profiler, "-listDataTypes"}, 0}, {{profiler, "-xml", "-detailLevel", "huge"}, 64}, {{profiler, "-detailLevel"}, 64},
      {{profiler, "-rm"}, 64}, {{profiler, "-xml", "NoSuchDataType"}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(exitCode(c.arguments), c.code) << c.arguments.back();
}

// The facts of this machine, read through the tools, agree with its own files.
TEST_F(StandInToolsTest, OnThisMachineTheFactsAreTrueToProcAndOsRelease) {
  const std::string cpuinfo = testing_support::readFile("/proc/cpuinfo");
  const std::string meminfo = testing_support::readFile("/proc/meminfo");
  std::string osRelease = testing_support::readFile("/etc/os-release");
  if (osRelease.empty()) osRelease = testing_support::readFile("/usr/lib/os-release");
  // Gives the value of the first line that begins with the name, without surrounding blanks and
  // quotes, or empty text if there is none.
  auto field = [](const std::string& text, const std::string& name, char separator) {
    for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; ++at) {
      // A match in the middle of a line belongs to some other text, so the search goes on one
      // character further.
      if (at != 0 && text[at - 1] != '\n') continue;
      const auto start = text.find(separator, at) + 1, end = text.find('\n', at);
      std::string value = text.substr(start, end - start);
      value.erase(0, value.find_first_not_of(" \t\""));
      // For a value with nothing left, the search gives npos, and npos + 1 wraps to 0, so the
      // erase works on empty text as well.
      value.erase(value.find_last_not_of(" \t\"") + 1);
      return value;
    }
    return std::string();
  };
  const std::string modelName = field(cpuinfo, "model name", ':');
  const std::string versionId = field(osRelease, "VERSION_ID", '=');
  // Some processors' cpuinfo has no model name, and a rolling release may have no VERSION_ID. The
  // comparisons below would then have nothing to compare with.
  if (modelName.empty() || versionId.empty()) GTEST_SKIP() << "this machine names no processor model or version";

  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), modelName);
  EXPECT_EQ(MacSystemProfiler::HW_MemoryAsBytes(), std::stod(field(meminfo, "MemTotal", ':')) * 1024);
  EXPECT_FALSE(MacSystemProfiler::HW_ModelIdentifier().empty());
  const std::string speed = MacSystemProfiler::HW_ProcessorSpeed();
  ASSERT_FALSE(speed.empty());
  // Brings both forms to megahertz: "3.40 GHz" becomes 3400 and "800 MHz" stays 800.
  const double shown = std::stod(speed) * (speed.ends_with(" GHz") ? 1000 : 1);
  const std::string maximum = testing_support::readFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  // Follows the tools' own order of sources: the maximum in kHz if there is one, otherwise the
  // current speed of the first processor.
  const double megahertz = maximum.empty() ? std::stod(field(cpuinfo, "cpu MHz", ':')) : std::stod(maximum) / 1000;
  // Two decimals of a gigahertz are steps of 10 MHz, so rounding alone can put the shown speed up
  // to 5 MHz off.
  EXPECT_NEAR(shown, megahertz, 5);
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), versionId + "\n");
  EXPECT_TRUE(MacSystemProfiler::SelfTestShared());
}

}  // namespace

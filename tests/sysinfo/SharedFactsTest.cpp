// The machine facts gathered once per process, over a fake tool runner.
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "sysinfo/MacSystemProfiler.h"
#include "tests/sysinfo/ProfileFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace testing_support;

// The facts live in statics of the process, so each test must install its own runner and take it
// away again. SetToolRunner also drops the facts gathered so far, which is why a test that loops
// over machines calls use() once for each.
class SharedFactsTest : public testing::Test {
 protected:
  // The test keeps its own share of the fake, so that it can count the runs the profiler makes
  // through it.
  void use(std::shared_ptr<FakeToolRunner> fake) {
    runner = std::move(fake);
    MacSystemProfiler::SetToolRunner(runner);
  }
  // A null runner ends the fake's use and forgets its facts; otherwise the next test could be
  // answered from this machine.
  void TearDown() override { MacSystemProfiler::SetToolRunner(nullptr); }

  std::shared_ptr<FakeToolRunner> runner;
};

TEST_F(SharedFactsTest, MemoryTextsBecomeByteCounts) {
  // Units are powers of 1024, so 256 KB is 256 * 1024 = 262144. A unit that is unknown, absent or
  // set off by two blanks leaves the bare number, 16, and a text without a number gives 0.
  const struct {
    const char* text;
    double bytes;
  } cases[] = {{"16 GB", 16 * std::ldexp(1.0, 30)}, {"8 gb", 8 * std::ldexp(1.0, 30)},
               {"1.5 GB", 1.5 * std::ldexp(1.0, 30)}, {"512 MB", 512 * std::ldexp(1.0, 20)},
               {"256 KB", 262144}, {"2 TB", 2 * std::ldexp(1.0, 40)}, {"1 PB", std::ldexp(1.0, 50)},
               {"16  GB", 16}, {"16", 16}, {"16 XB", 16}, {"GB", 0}};
  for (const auto& c : cases) {
    auto fake = sampleMachine();
    fake->answers[kHardwareCommand] = plist({section("SPHardwareDataType", {hardwareItem(c.text)})});
    use(fake);
    EXPECT_EQ(MacSystemProfiler::HW_MemoryAsBytes(), c.bytes) << c.text;
    EXPECT_EQ(MacSystemProfiler::HW_Memory(), c.text);
  }
  // The last machine of the loop has the memory text "GB", so the plain sample is put back before
  // another fact is read.
  use(sampleMachine());
  EXPECT_EQ(MacSystemProfiler::HW_L2CachePerProcessorAsBytes(), 512 * 1024);
}

// One read of any hardware fact gathers them all, and the versions with them.
TEST_F(SharedFactsTest, TheFirstGatheringRunsFourToolsAndLaterFactsNone) {
  use(sampleMachine());
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "Sample CPU");
  // The comparison fixes the order as well: the type list, the hardware profile, the version, then
  // the build.
  EXPECT_EQ(runner->runs, (std::vector<std::string>{kListCommand, kHardwareCommand, "sw_vers -productVersion",
                                                    "sw_vers -buildVersion"}));
  EXPECT_EQ(MacSystemProfiler::HW_ProcessorSpeed(), "2.45 GHz");
  EXPECT_EQ(MacSystemProfiler::HW_ModelIdentifier(), "Sample1,1");
  EXPECT_EQ(MacSystemProfiler::HW_MemoryAsBytes(), 16 * std::ldexp(1.0, 30));
  EXPECT_EQ(MacSystemProfiler::HW_NumberOfCores().Int64Value(), 8);
  EXPECT_EQ(MacSystemProfiler::HW_NumberOfProcessors().Int64Value(), 1);
  // The tool's line end stays in the text, but does not disturb the number: 10 * 10000 + 13 * 100
  // + 6 = 101306.
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "10.13.6\n");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareBuild(), "17G65\n");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersionAsInt(), 101306);
  EXPECT_EQ(MacSystemProfiler::AllDataTypes(),
            (std::vector<std::string>{"SPHardwareDataType", "SPSoftwareDataType", "SPAirPortDataType"}));
  EXPECT_EQ(MacSystemProfiler::AllDataTypes(1), "SPSoftwareDataType");
  // Indexes start at 0, so with three types 2 is the last one and 3 raises.
  EXPECT_THROW(MacSystemProfiler::AllDataTypes(3), OutOfBoundsException);
  // Still the four runs of the first read: everything since then, the failed index included, was
  // answered from memory.
  EXPECT_EQ(runner->runs.size(), 4u);
}

// A hardware overview that was read but lacks a key counts as gathered. Empty facts are then given
// without a new run, unlike those of an unreadable overview, which the next test covers.
TEST_F(SharedFactsTest, AMissingKeyRetriesCheaplyOnEveryCall) {
  auto fake = sampleMachine();
  fake->answers[kHardwareCommand] = plist({section("SPHardwareDataType", {hardwareItem("")})});
  use(fake);
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(MacSystemProfiler::HW_Memory(), "");
    EXPECT_EQ(MacSystemProfiler::HW_MemoryAsBytes(), 0);
    EXPECT_EQ(MacSystemProfiler::HW_SerialNumber(), "");
    EXPECT_TRUE(MacSystemProfiler::HW_BusSpeed().empty());
  }
  // Twelve reads of empty facts have added nothing to the four runs of the gathering.
  EXPECT_EQ(runner->runs.size(), 4u);
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "Sample CPU");
}

TEST_F(SharedFactsTest, AnUnreadableHardwareOverviewRunsTheProfilerAgainAtEachReadAndNeverRaises) {
  // Each of these outputs fails at another depth: no text, no property list, a section without
  // items, a section of another type, and an array whose element is no dictionary.
  const std::string unreadable[] = {"", "system_profiler: no such data\n", plist({section("SPHardwareDataType", {})}),
                                    plist({section("SPSoftwareDataType", {hardwareItem()})}),
                                    "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array>"
                                    "</plist>"};
  for (const auto& output : unreadable) {
    auto fake = sampleMachine();
    fake->answers[kHardwareCommand] = output;
    use(fake);
    EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "") << output;
    // The first read costs two runs, one for the gathering and one more for the fact itself,
    // because the gathering left nothing to read.
    EXPECT_EQ(runner->count(kHardwareCommand), 2) << output;
    EXPECT_EQ(MacSystemProfiler::HW_MemoryAsBytes(), 0);
    EXPECT_TRUE(MacSystemProfiler::HW_NumberOfCores().IsNull());
    // The two reads in between cost one run each, 2 + 2 = 4, while the type list was obtained the
    // first time and is not asked for again.
    EXPECT_EQ(runner->count(kHardwareCommand), 4) << output;
    EXPECT_EQ(runner->count(kListCommand), 1);
    // The gathering stopped before the version tool: the version stays empty until the build fills it.
    EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "");
    // The order of these reads matters: asking for the build runs the version tool and fills both
    // texts, so the same version read gives empty text before it and the version after it.
    EXPECT_EQ(MacSystemProfiler::SystemSoftwareBuild(), "17G65\n");
    EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "10.13.6\n");
  }
}

TEST_F(SharedFactsTest, WithoutTheProfilerOnlyTheVersionToolAnswers) {
  auto fake = sampleMachine();
  fake->installed = false;
  use(fake);
  EXPECT_FALSE(MacSystemProfiler::IsAvailable());
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersionAsInt(), 0);
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "");
  EXPECT_TRUE(MacSystemProfiler::AllDataTypes().empty());
  EXPECT_FALSE(MacSystemProfiler::SelfTestShared());
  // The build read does not depend on the profiler. It fills the version too, so the text and
  // number that were empty above now have values.
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareBuild(), "17G65\n");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "10.13.6\n");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersionAsInt(), 101306);
  EXPECT_EQ(runner->count(kListCommand), 0);
}

TEST_F(SharedFactsTest, TheDataTypeListDropsTheHeadingAndTrailingBlankLines) {
  // Lines may end in \r\n, \r or \n, even mixed in one output. The first line with text is the
  // heading whatever it says, and blank lines before it go with it. A blank line between types is
  // kept as an empty entry, so the indexes of the types after it count it.
  const struct {
    const char* output;
    std::vector<std::string> types;
  } cases[] = {
      {"Available Datatypes:\r\nSPHardwareDataType\rSPBType\nSPCType\r\n\r\n\n",
       {"SPHardwareDataType", "SPBType", "SPCType"}},
      {"\n\n  Any heading\nSPHardwareDataType\n\nSPBType\n", {"SPHardwareDataType", "", "SPBType"}},
      {"Available Datatypes:\n", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    auto fake = sampleMachine();
    fake->answers[kListCommand] = c.output;
    use(fake);
    EXPECT_EQ(MacSystemProfiler::AllDataTypes(), c.types) << c.output;
  }
}

// Unlike the hardware facts, these are not kept: each read runs the profiler for the software
// section.
TEST_F(SharedFactsTest, SoftwareFactsAreReadFromAFreshProfileAtEachCall) {
  use(sampleMachine());
  EXPECT_EQ(MacSystemProfiler::SW_SystemVersion(), "Sample OS 12");
  EXPECT_EQ(MacSystemProfiler::SW_KernelVersion(), "Linux 6.1");
  EXPECT_EQ(MacSystemProfiler::SW_BootVolume(), "/dev/sda1");
  EXPECT_EQ(MacSystemProfiler::SW_BootMode(), "normal");
  EXPECT_EQ(MacSystemProfiler::SW_ComputerName(), "sample");
  EXPECT_FALSE(MacSystemProfiler::SW_SecureVMEnabled());
  // One day, 2 hours, 3 minutes and 4 seconds: 86400 + 7200 + 180 + 4 = 93784.
  EXPECT_EQ(MacSystemProfiler::SW_UptimeInSecs(), 93784);
  // The clock is read before the call, so a boot date worked out from a slightly later now may lie
  // after before - 93784. The bounds allow one second on that side and sixty on the other.
  const double before = Date().TotalSeconds();
  const double boot = MacSystemProfiler::SW_BootDate()->TotalSeconds();
  EXPECT_LE(boot, before - 93784 + 1);
  EXPECT_GE(boot, before - 93784 - 60);
  // Seven reads above and the boot date make eight runs. The self test stays below this line
  // because it reads the software section as well.
  EXPECT_EQ(runner->count(kSoftwareCommand), 8);
  EXPECT_TRUE(MacSystemProfiler::SelfTestShared());
}

TEST_F(SharedFactsTest, SoftwareTextsAreParsed) {
  // Uptime fields run from days down to seconds and may stop early: "up 3" is three days, "UP 0:5"
  // five hours, and a fifth field is ignored. The short name is what follows the bracket less its
  // last character, whatever that is: a trailing blank leaves the bracket in, and "(zoë" loses the
  // whole two-byte ë. Without a bracket both names are the trimmed text. The secure_vm value must
  // match in case.
  const struct {
    const char* key;
    const char* value;
    double uptime;
    const char* longName;
    const char* shortName;
    bool secure;
  } cases[] = {
      {"uptime", "up 1:02:03:04", 93784, "", "", false},
      {"uptime", "up 3", 3 * 86400, "", "", false},
      {"uptime", "UP 0:5", 5 * 3600, "", "", false},
      {"uptime", "0:0:1:30:99", 90, "", "", false},
      {"user_name", "Sample User (sampleuser)", 0, "Sample User", "sampleuser", false},
      {"user_name", "Sample User (sampleuser) ", 0, "Sample User", "sampleuser)", false},
      {"user_name", "  Sample User  ", 0, "Sample User", "Sample User", false},
      {"user_name", "Zoë (zoë)", 0, "Zoë", "zoë", false},
      {"user_name", "Zoë (zoë", 0, "Zoë", "zo", false},
      {"secure_vm", "secure_vm_enabled", 0, "", "", true},
      {"secure_vm", "secure_vm_disabled", 0, "", "", false},
      {"secure_vm", "SECURE_VM_ENABLED", 0, "", "", false},
  };
  for (const auto& c : cases) {
    auto fake = sampleMachine();
    // The profile holds this one key, so the other three expectations of a row check what a
    // missing key gives: 0, empty text or false.
    fake->answers[kSoftwareCommand] = softwareProfile(stringEntry(c.key, c.value));
    use(fake);
    EXPECT_EQ(MacSystemProfiler::SW_UptimeInSecs(), c.uptime) << c.value;
    EXPECT_EQ(MacSystemProfiler::SW_UserNameLong(), c.longName) << c.value;
    EXPECT_EQ(MacSystemProfiler::SW_UserNameShort(), c.shortName) << c.value;
    EXPECT_EQ(MacSystemProfiler::SW_SecureVMEnabled(), c.secure) << c.value;
  }
}

TEST_F(SharedFactsTest, AContainerWhereTextBelongsGivesEmptyText) {
  auto fake = sampleMachine();
  // The key is there but holds a dictionary, which is treated as no text and does not raise.
  fake->answers[kSoftwareCommand] = softwareProfile("<key>os_version</key><dict><key>a</key><string>b</string></dict>");
  use(fake);
  EXPECT_EQ(MacSystemProfiler::SW_SystemVersion(), "");
}

TEST_F(SharedFactsTest, SoftwareFactsFailWithTheProfilersError) {
  auto fake = sampleMachine();
  fake->answers[kSoftwareCommand] = "not a property list";
  use(fake);
  // Software facts pass the error on to the caller, where a hardware fact would give empty text.
  // The self test catches it and answers false.
  EXPECT_THROW(MacSystemProfiler::SW_KernelVersion(), NilObjectException);
  EXPECT_FALSE(MacSystemProfiler::SelfTestShared());
}

// The accessors drop the errors of the tools and their output; a fault of another kind is no
// missing fact and goes on to the caller (and so to the unhandled-exception handler).
TEST_F(SharedFactsTest, OnlyTheFrameworksErrorsAreDropped) {
  // Installs a machine that fails at the hardware command only, so the type list has already been
  // answered and the fault strikes in the middle of the gathering. The hook keeps its own copy of
  // fail because it runs after this call has returned.
  auto failing = [this](std::function<void()> fail) {
    auto fake = sampleMachine();
    fake->onRun = [fail](const std::string& line) {
      if (line == kHardwareCommand) fail();
    };
    use(fake);
  };
  failing([] { throw IOException("the tool could not be run"); });
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "");
  EXPECT_TRUE(MacSystemProfiler::HW_NumberOfCores().IsNull());
  EXPECT_FALSE(MacSystemProfiler::SelfTestShared());

  failing([] { throw std::logic_error("a fault"); });
  EXPECT_THROW(MacSystemProfiler::HW_CPUType(), std::logic_error);
  // A fresh machine before each expectation makes every accessor meet the fault in a first
  // gathering, not in whatever state the previous throw left behind.
  failing([] { throw std::logic_error("a fault"); });
  EXPECT_THROW(MacSystemProfiler::HW_NumberOfCores(), std::logic_error);
  failing([] { throw std::logic_error("a fault"); });
  EXPECT_THROW(MacSystemProfiler::SelfTestShared(), std::logic_error);
}

TEST_F(SharedFactsTest, ProfilerInstancesMadeDuringTheGatheringDoNotGatherAgain) {
  auto fake = sampleMachine();
  bool nested = false;
  // The hook makes a second profiler while the first gathering waits for its hardware output. If
  // that instance gathered too, the commands counted below would run twice.
  fake->onRun = [&](const std::string& line) {
    if (line != kHardwareCommand || nested) return;
    // Set before the instance is made, so a repeated hardware command would return at once and
    // show up in the counts instead of recursing without end.
    nested = true;
    MacSystemProfiler inner({"Software"});
    EXPECT_EQ(inner.SectionCount(), 1);
  };
  use(fake);
  EXPECT_EQ(MacSystemProfiler::HW_CPUType(), "Sample CPU");
  EXPECT_TRUE(nested);
  EXPECT_EQ(runner->count(kListCommand), 1);
  EXPECT_EQ(runner->count(kHardwareCommand), 1);
  EXPECT_EQ(runner->count("sw_vers -productVersion"), 1);
}

TEST_F(SharedFactsTest, TheCurrentNetworkIsFoundAnywhereInTheWirelessSection) {
  const std::string airport = "system_profiler -xml -detailLevel basic SPAirPortDataType";
  auto fake = sampleMachine();
  // The network's dictionary lies two levels down, inside an interface in an array, so a look at
  // the item's own keys would miss it.
  fake->answers[airport] = plist({section(
      "SPAirPortDataType",
      {"<key>interfaces</key><array><dict><key>spairport_current_network_information</key><dict>" +
       stringEntry("_name", "Home Net") + "</dict></dict></array>"})});
  use(fake);
  EXPECT_EQ(MacSystemProfiler::CurrentSSID(), "Home Net");

  fake = sampleMachine();
  fake->answers[airport] = plist({section("SPAirPortDataType", {})});
  use(fake);
  EXPECT_EQ(MacSystemProfiler::CurrentSSID(), "");
}

TEST_F(SharedFactsTest, VersionTextsAreKeptAsPrinted) {
  const struct {
    const char* version;
    // Major * 10000 + minor * 100 + patch, with absent parts as 0: 22.04 gives 220000 + 400.
    // Reading stops at the suffix, so 6.1.0-13-amd64 gives 60100 and the 13 plays no part.
    std::int64_t number;
  } cases[] = {{"10.13.6\n", 101306}, {"12\n", 120000}, {"22.04\n", 220400}, {"6.1.0-13-amd64\n", 60100}};
  for (const auto& c : cases) {
    auto fake = sampleMachine();
    fake->answers["sw_vers -productVersion"] = c.version;
    use(fake);
    EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), c.version);
    EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersionAsInt(), c.number) << c.version;
  }
}

TEST_F(SharedFactsTest, AnEmptyVersionIsNotCachedAndFailsTheSelfTest) {
  auto fake = sampleMachine();
  fake->answers.erase("sw_vers -productVersion");
  use(fake);
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "");
  EXPECT_FALSE(MacSystemProfiler::SelfTestShared());
  // The answer changes inside the same fake, without use(), so nothing gathered is dropped. Only a
  // new run of the version tool can bring 13.1, which shows that the empty text was not kept as
  // the answer.
  fake->answers["sw_vers -productVersion"] = "13.1\n";
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareBuild(), "17G65\n");
  EXPECT_EQ(MacSystemProfiler::SystemSoftwareVersion(), "13.1\n");
}

}  // namespace

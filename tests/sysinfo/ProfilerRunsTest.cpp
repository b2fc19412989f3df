// Runs of the profiler tool: command lines, the cut of its output, sections, items and values.
#include "platform/framework/runtime/Exceptions.h"
#include "sysinfo/MacSystemProfiler.h"
#include "tests/sysinfo/ProfileFixtures.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using Level = MacSystemProfiler::DetailLevel;

// The tool runner is set on the class and shared by all profilers, so each test installs a fresh
// sample machine and takes it away afterwards. Tests change the answers through the shared
// pointer, even after the runner is installed, and read the recorded command lines from it.
class ProfilerRunsTest : public testing::Test {
 protected:
  void SetUp() override {
    runner = sampleMachine();
    MacSystemProfiler::SetToolRunner(runner);
  }
  void TearDown() override { MacSystemProfiler::SetToolRunner(nullptr); }

  // The profiler's answer to the software run at `level`.
  void answer(const std::string& output, const std::string& level = "basic") {
    // The command line is the lookup key, so it must match the issued one to the letter. Nothing
    // ties the output to the requested type: many tests ask for "Software" and answer with
    // whatever sections they need.
    runner->answers["system_profiler -xml -detailLevel " + level + " SPSoftwareDataType"] = output;
  }

  std::shared_ptr<FakeToolRunner> runner;
};

// Each key is placed to reveal where a search looked: "shared_key" is in both sections with
// different values, "own_key" only in the second hardware item, "deep_key" inside a nested
// dictionary, and "soft_only" only in the software section.
std::string twoSections() {
  return plist({section("SPHardwareDataType",
                        {stringEntry("_name", "first") + stringEntry("shared_key", "hardware") +
                             "<key>nested</key><dict>" + stringEntry("deep_key", "deep") + "</dict>",
                         stringEntry("_name", "second") + stringEntry("own_key", "own")}),
                section("SPSoftwareDataType", {stringEntry("_name", "os_overview") + stringEntry("shared_key", "software") +
                                               stringEntry("soft_only", "yes")})});
}

TEST_F(ProfilerRunsTest, TheDetailLevelAndTheFixedNamesMakeTheCommandLine) {
  // Numbers outside the named levels, here 5 and -1, count as the full level.
  const struct {
    Level level;
    const char* text;
  } levels[] = {{Level::Mini, "mini"}, {Level::Basic, "basic"}, {Level::Full, "full"},
                {static_cast<Level>(5), "full"}, {static_cast<Level>(-1), "full"}};
  for (const auto& l : levels) {
    answer(plist({}), l.text);
    MacSystemProfiler profiler(l.level, {"Software"});
    EXPECT_EQ(runner->runs.back(), std::string("system_profiler -xml -detailLevel ") + l.text + " SPSoftwareDataType");
  }
  // Without data types the command line ends after the level, with no trailing space.
  runner->answers["system_profiler -xml -detailLevel basic"] = plist({});
  MacSystemProfiler none(Level::Basic, {});
  EXPECT_EQ(runner->runs.back(), "system_profiler -xml -detailLevel basic");
  runner->answers["system_profiler -xml -detailLevel basic SPHardwareDataType SPSoftwareDataType"] = plist({});
  // Names are trimmed and completed to the fixed form, so " Hardware " becomes SPHardwareDataType
  // and "SPSoftware" becomes SPSoftwareDataType, while the blank one is dropped. With no level
  // given, the basic one is used.
  MacSystemProfiler both({" Hardware ", "SPSoftware", "  "});
  EXPECT_EQ(runner->runs.back(), "system_profiler -xml -detailLevel basic SPHardwareDataType SPSoftwareDataType");
}

TEST_F(ProfilerRunsTest, OnlyTheToolsOwnDataTypesReachTheCommandLine) {
  // Most of these contain characters no data type has. "Printers" is well formed but missing from
  // the sample machine's list, so good form alone does not get a name through.
  const char* refused[] = {"Hardware; rm -rf ~", "Hard ware", "$(id)", "Printers", "SPSoft-wareDataType"};
  // The list is asked for beforehand, so that its own run does not fall between the two counts
  // below.
  MacSystemProfiler::AllDataTypes();
  for (const char* name : refused) {
    const auto before = runner->runs.size();
    EXPECT_THROW(MacSystemProfiler profiler({name}), InvalidArgumentException) << name;
    EXPECT_EQ(runner->runs.size(), before) << name;
  }
  answer(plist({}));
  // The command line uses the tool's spelling and not the caller's.
  MacSystemProfiler lowerCase({"spsoftwaredatatype"});
  EXPECT_EQ(runner->runs.back(), "system_profiler -xml -detailLevel basic SPSoftwareDataType");
}

// A data type's name is ASCII's letters and digits in every locale, also where the tool lists none
// of its own: UTF-8's bytes are no letters where a Latin-1 locale takes them for some.
TEST_F(ProfilerRunsTest, DataTypeNamesAreAsciiInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  runner->answers[kListCommand] = "Available Datatypes:\n";
  answer(plist({}));
  for (const std::string& locale : testing_support::UserLocales()) {
    const ScopedLocale in(locale);
    MacSystemProfiler software({"Software"});
    EXPECT_EQ(runner->runs.back(), "system_profiler -xml -detailLevel basic SPSoftwareDataType");
    // The count is taken after the accepted profiler has run, so an unchanged value means that the
    // refused name started no run at all.
    const auto before = runner->runs.size();
    EXPECT_THROW(MacSystemProfiler profiler({"Hard\xc3\xaa"}), InvalidArgumentException);
    EXPECT_EQ(runner->runs.size(), before);
  }
}

TEST_F(ProfilerRunsTest, SectionsAreFoundByFixedNamesIgnoringCase) {
  answer(twoSections());
  // Only the software type is requested, but the sections come from what the tool printed, so both
  // are there.
  MacSystemProfiler profiler({"Software"});
  EXPECT_EQ(profiler.SectionCount(), 2);
  EXPECT_EQ(profiler.DataTypesAsString(), "SPHardwareDataType SPSoftwareDataType");
  // Lookups accept the same short forms as the constructor: surrounding blanks, letter case and a
  // missing "SP" or "DataType" make no difference.
  for (const char* name : {"Hardware", " SPHardware ", "HardwareDataType", "sphardwaredatatype", "HARDWARE"}) {
    EXPECT_EQ(profiler.Section(name)->Child("_dataType")->StringValue(), "SPHardwareDataType") << name;
    EXPECT_EQ(profiler.ItemCount(name), 2) << name;
  }
  EXPECT_EQ(profiler.Item("Hardware", 1)->Child("own_key")->StringValue(), "own");
  EXPECT_EQ(profiler.Items("Software").size(), 1u);
  // An empty name works only when there is a single section, as the next test shows; with two it
  // does not pick one.
  EXPECT_THROW(profiler.Section(""), KeyNotFoundException);
  EXPECT_THROW(profiler.Section("AirPort"), KeyNotFoundException);
  EXPECT_THROW(profiler.Item("Hardware", 2), OutOfBoundsException);
}

TEST_F(ProfilerRunsTest, TheOnlySectionIsReachedByAnEmptyName) {
  answer(plist({section("SPSoftwareDataType", {stringEntry("_name", "only")})}));
  MacSystemProfiler profiler({"Software"});
  // A name of blanks counts as empty once trimmed.
  EXPECT_EQ(profiler.Section("  ")->Child("_dataType")->StringValue(), "SPSoftwareDataType");
  EXPECT_EQ(profiler.ItemCount(""), 1);
  EXPECT_EQ(profiler.Items("").size(), 1u);
  EXPECT_EQ(profiler.Item("", 0)->Child("_name")->StringValue(), "only");

  answer(plist({}));
  // An empty root array is a valid profile, so construction succeeds and only the lookup fails.
  MacSystemProfiler empty({"Software"});
  EXPECT_EQ(empty.SectionCount(), 0);
  EXPECT_THROW(empty.Section(""), KeyNotFoundException);
}

TEST_F(ProfilerRunsTest, ASectionWithoutItemsFailsTheItemReaders) {
  // The section is written by hand because the section helper always adds "_items".
  answer(plist({"<dict>" + stringEntry("_dataType", "SPSoftwareDataType") + "</dict>"}));
  MacSystemProfiler profiler({"Software"});
  // The missing list does not stop construction or the lookup of the section. It is noticed only
  // by the calls that go through the items, and the value search is one of them: it raises here
  // instead of giving Nil.
  EXPECT_NO_THROW(profiler.Section("Software"));
  EXPECT_THROW(profiler.ItemCount("Software"), KeyNotFoundException);
  EXPECT_THROW(profiler.Items("Software"), KeyNotFoundException);
  EXPECT_THROW(profiler.Value("x"), KeyNotFoundException);
}

TEST_F(ProfilerRunsTest, ALaterSectionOfTheSameTypeWins) {
  answer(plist({section("SPSoftwareDataType", {stringEntry("_name", "earlier")}),
                section("spsoftwaredatatype", {stringEntry("_name", "later")})}));
  MacSystemProfiler profiler({"Software"});
  // The two names differ only in case and share one lookup entry, so one section is counted, while
  // the list of data types still shows both spellings. The count and the length of that list can
  // therefore differ.
  EXPECT_EQ(profiler.SectionCount(), 1);
  EXPECT_EQ(profiler.DataTypes(), (std::vector<std::string>{"SPSoftwareDataType", "spsoftwaredatatype"}));
  EXPECT_EQ(profiler.Item("Software", 0)->Child("_name")->StringValue(), "later");
}

TEST_F(ProfilerRunsTest, TheToolsOutputIsCutToTheDocument) {
  const std::string document = plist({section("SPSoftwareDataType", {})});
  // The closing tag is now the last thing in the text, with no newline after it.
  const std::string bare = document.substr(0, document.size() - 1);
  const struct {
    std::string output;
    std::string kept;
  } cases[] = {
      {"warning: slow disk\n" + document + "trailing noise\n", document},
      {document, document},
      {"noise " + bare, bare},
      {bare + "\r\nmore", bare + "\r"},
  };
  // Everything before the declaration goes, and one character after the closing tag stays if there
  // is one. That is why the newline survives in the first case and only "\r" of "\r\n" in the
  // last.
  for (const auto& c : cases) {
    answer(c.output);
    MacSystemProfiler profiler({"Software"});
    EXPECT_EQ(profiler.AsXML(), c.kept) << c.output;
    EXPECT_EQ(profiler.SectionCount(), 1);
  }
}

TEST_F(ProfilerRunsTest, OutputThatIsNoArrayOfNamedSectionsFailsTheConstruction) {
  // With no document in the output there is no tree to read, and a lone "<" in an error message
  // does not count as the start of one.
  answer("");
  EXPECT_THROW(MacSystemProfiler({"Software"}), NilObjectException);
  answer("system_profiler: cannot read < the hardware");
  EXPECT_THROW(MacSystemProfiler({"Software"}), NilObjectException);
  // The messages are the tree's own guards: a dictionary at the root fails when it is read by
  // index, and a text in place of a section fails when it is read by key.
  const struct {
    std::string output;
    const char* message;
  } refused[] = {
      {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b</string></dict></plist>",
       "Child with index can only be used with an array."},
      {plist({"<string>x</string>"}), "Child with key can only be used with a dictionary."},
  };
  for (const auto& r : refused) {
    answer(r.output);
    try {
      MacSystemProfiler profiler({"Software"});
      ADD_FAILURE() << r.output;
    } catch (const RuntimeException& e) {
      EXPECT_EQ(e.Message(), r.message);
    }
  }
  // The section is a proper dictionary, but without "_dataType" it cannot be filed under a name,
  // so construction already fails.
  answer(plist({"<dict>" + stringEntry("_name", "no type") + "</dict>"}));
  EXPECT_THROW(MacSystemProfiler({"Software"}), KeyNotFoundException);
}

TEST_F(ProfilerRunsTest, ValuesAreFoundByKeyInTheChosenSectionsAndItems) {
  answer(twoSections());
  MacSystemProfiler profiler({"Software"});
  // Searches must use the output already read; the count is compared at the end to show that none
  // of them ran the tool again.
  const auto searchesBefore = runner->runs.size();
  // An empty data type searches the sections in order, so "shared_key" gives the hardware value
  // first. The item name filters only when a name key comes with it: "first" without one still
  // finds "own" in the second item, but with "_name" it gives Nil. A name key without an item name
  // filters nothing, and item names ignore case.
  const struct {
    const char* key;
    const char* dataType;
    const char* itemName;
    const char* nameKey;
    const char* value;  // nullptr: Nil
  } cases[] = {
      {"  ", "", "", "", nullptr},
      {"shared_key", "", "", "", "hardware"},
      {"SHARED_KEY", "Software", "", "", "software"},
      {"deep_key", "", "", "", "deep"},
      {"own_key", "Hardware", "first", "", "own"},
      {"own_key", "Hardware", "", "_name", "own"},
      {"own_key", "Hardware", "first", "_name", nullptr},
      {"own_key", "Hardware", "SECOND", "_name", "own"},
      {"shared_key", "", "nobody", "_name", nullptr},
      {"soft_only", "", "os_overview", "_name", "yes"},
      {"missing", "", "", "", nullptr},
  };
  for (const auto& c : cases) {
    Variant value = profiler.Value(c.key, c.dataType, c.itemName, c.nameKey);
    if (c.value)
      EXPECT_EQ(value.StringValue(), c.value) << c.key << " " << c.itemName;
    else
      EXPECT_TRUE(value.IsNull()) << c.key << " " << c.itemName;
  }
  // An unknown data type raises, whereas a key that is not found gives Nil.
  EXPECT_THROW(profiler.Value("x", "AirPort"), KeyNotFoundException);
  EXPECT_EQ(runner->runs.size(), searchesBefore);
}

TEST_F(ProfilerRunsTest, ANamedItemWithoutTheKeyHandsTheSearchToTheNextSection) {
  // Both hardware items are called "dup", and only the second has "k". The search takes the first
  // item with the name, finds no key there and goes on to the next section, so "second item" is
  // never returned.
  answer(plist({section("SPHardwareDataType", {stringEntry("_name", "dup"), stringEntry("_name", "dup") +
                                                                              stringEntry("k", "second item")}),
                section("SPSoftwareDataType", {stringEntry("_name", "dup") + stringEntry("k", "next section")})}));
  MacSystemProfiler profiler({"Software"});
  EXPECT_EQ(profiler.Value("k", "", "dup", "_name").StringValue(), "next section");
}

TEST_F(ProfilerRunsTest, HandedOutNodesAndListsAreCopies) {
  answer(twoSections());
  MacSystemProfiler profiler({"Software"});
  // These calls change what each getter returned, at the level of the profile, a section, an item
  // and a list. The checks below read everything afresh and must find the original counts and
  // values.
  profiler.Profile()->RemoveChild(0);
  profiler.Section("Hardware")->Child("_items")->RemoveChild(0);
  profiler.Item("Hardware", 0)->Child("shared_key", Variant("changed"));
  profiler.Items("Hardware").front()->Child("shared_key", Variant("changed"));
  profiler.DataTypes().clear();
  EXPECT_EQ(profiler.Profile()->Count(), 2);
  EXPECT_EQ(profiler.ItemCount("Hardware"), 2);
  EXPECT_EQ(profiler.Value("shared_key", "Hardware").StringValue(), "hardware");
  EXPECT_EQ(profiler.DataTypes().size(), 2u);
}

TEST_F(ProfilerRunsTest, TheTextReportIsCachedOnceItIsNotEmpty) {
  answer(twoSections());
  MacSystemProfiler profiler({"Software"});
  // The report is requested without "-xml" and for the data types found in the output, which is
  // why hardware appears although only software was asked for.
  const std::string command = "system_profiler -detailLevel basic SPHardwareDataType SPSoftwareDataType";
  // The runner has no answer for this command yet, so the report is empty. Empty text is not kept,
  // and the second call runs the tool again, which makes two runs.
  EXPECT_EQ(profiler.AsText(), "");
  EXPECT_EQ(profiler.AsText(), "");
  EXPECT_EQ(runner->count(command), 2);
  runner->answers[command] = "Hardware:\n\n    Model: Sample\n";
  EXPECT_EQ(profiler.AsText(), "Hardware:\n\n    Model: Sample\n");
  // The third run gave text, which is kept from then on, so this new answer is never fetched and
  // the number of runs stays at three.
  runner->answers[command] = "changed";
  EXPECT_EQ(profiler.AsText(), "Hardware:\n\n    Model: Sample\n");
  EXPECT_EQ(runner->count(command), 3);

  answer(plist({}));
  MacSystemProfiler empty({"Software"});
  // A profile without sections has no data types to name, so the command line stops after the
  // level.
  empty.AsText();
  EXPECT_EQ(runner->runs.back(), "system_profiler -detailLevel basic");
}

}  // namespace

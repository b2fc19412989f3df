/*
 * Sets values through the CFPreferences functions and checks where they end up. A value goes into
 * a domain, the domain is synchronised, and the outcome is read back through copyValue in this
 * process, from the domain's .plist file through fileContent, or by a child process, which sees
 * just what reached the disk. Later tests cut files short, take permissions away or fill the disk,
 * and check that the synchronise reports failure or that a damaged file is kept aside. The
 * defaults are shared by the whole process, so tests that change them lean on the fixture's member
 * for a known start.
 */
#include "tests/platform/cf/Owned.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FreshDefaults.h"
#include "tests/support/PermissionsHeld.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Sandbox.h"

#include "platform/cf/CFPreferences.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using cftest::own;
using cftest::Owned;
using cftest::string;
using cftest::text;

// Values set for kCFPreferencesCurrentApplication are stored under the process name, so
// domainFile(processName()) is the file the tests look at for that domain.
std::string processName() {
  return objc::text(objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">())));
}

// The suffix is appended to the text: replace_extension would take the ".other" of
// "com.example.other" for an extension and drop it.
std::filesystem::path domainFile(const std::string& domain) {
  return testing_support::Sandbox::current().defaults() / (domain + ".plist");
}

// The property list a domain's file holds, or NULL.
Owned<CFPropertyListRef> fileContent(const std::string& domain) {
  // A missing file needs no check of its own: the stream fails to open, the bytes stay empty, and
  // empty data does not parse, so the result is NULL.
  std::ifstream in(domainFile(domain), std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  std::string bytes = all.str();
  auto data = own(CFDataCreate(nullptr, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<CFIndex>(bytes.size())));
  return own(CFPropertyListCreateFromXMLData(nullptr, data.get(), 0, nullptr));
}

// The result is borrowed from the dictionary and is good for as long as its owner lives; it must
// not go through own(). The temporary key may be released at once because the lookup compares
// text, not addresses. A missing key gives NULL.
CFTypeRef entry(CFTypeRef dictionary, const char* key) {
  return CFDictionaryGetValue(static_cast<CFDictionaryRef>(dictionary), string(key).get());
}

// A Copy function hands over a reference, so the result is owned. A key without a value gives an
// empty owner, which the tests compare with nullptr.
Owned<CFPropertyListRef> copyValue(const char* key, CFStringRef domain = kCFPreferencesCurrentApplication) {
  return own(CFPreferencesCopyAppValue(string(key).get(), domain));
}

// Each test starts from the preferences the process started with.
class CFPreferences : public testing::Test {
  // GoogleTest builds a new fixture object for each test, so this is constructed before the test's
  // body and destroyed after it.
  testing_support::FreshDefaults defaults_;
};

TEST_F(CFPreferences, ValuesLandInTheApplicationsFileWhenSynchronised) {
  auto feeds = own(CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
  // The two keys differ in case alone, so a store that folded case would lose one of them.
  CFDictionarySetValue(feeds.get(), string("Name").get(), string("News").get());
  CFDictionarySetValue(feeds.get(), string("name").get(), string("news").get());
  CFPreferencesSetAppValue(string("Feeds").get(), feeds.get(), kCFPreferencesCurrentApplication);
  CFPreferencesSetAppValue(string("Enabled").get(), kCFBooleanTrue, kCFPreferencesCurrentApplication);
  CFPreferencesSetAppValue(string("Interval").get(), cftest::number(kCFNumberSInt32Type, int32_t{1}).get(),
                           kCFPreferencesCurrentApplication);
  // Setting a value reaches memory but not the disk: the file appears with the synchronise on the
  // next line.
  EXPECT_FALSE(std::filesystem::exists(domainFile(processName())));
  ASSERT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));

  auto stored = fileContent(processName());
  ASSERT_NE(stored, nullptr);
  // Comparing addresses is enough for booleans, since kCFBooleanTrue is a single shared object. It
  // also shows that the value came back as a boolean and not as the number 1.
  EXPECT_EQ(entry(stored.get(), "Enabled"), kCFBooleanTrue);
  EXPECT_EQ(CFGetTypeID(entry(stored.get(), "Interval")), CFNumberGetTypeID());
  CFTypeRef storedFeeds = entry(stored.get(), "Feeds");
  // The borrowed inner dictionary is read here while stored, its owner, is still in scope.
  EXPECT_EQ(text(static_cast<CFStringRef>(entry(storedFeeds, "name"))), "news");
  EXPECT_EQ(text(static_cast<CFStringRef>(entry(storedFeeds, "Name"))), "News");

  auto enabled = copyValue("Enabled");
  EXPECT_EQ(enabled.get(), kCFBooleanTrue);
  auto interval = copyValue("Interval");
  EXPECT_EQ(CFGetTypeID(interval.get()), CFNumberGetTypeID());
  // The number 1 and true have the same numeric value, so their types have to keep them apart both
  // in the file and in this comparison.
  EXPECT_FALSE(CFEqual(interval.get(), kCFBooleanTrue));
  EXPECT_EQ(copyValue("Missing"), nullptr);
}

TEST_F(CFPreferences, RemovingAKeyRemovesItFromTheFile) {
  // Both keys are saved first, so that the absence of "Gone" later means it was deleted from the
  // file and not that it had yet to be written.
  CFPreferencesSetAppValue(string("Gone").get(), string("soon").get(), kCFPreferencesCurrentApplication);
  CFPreferencesSetAppValue(string("Kept").get(), string("here").get(), kCFPreferencesCurrentApplication);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
  // A NULL value removes the key. The removal shows in this process at once, but the file needs
  // the second synchronise.
  CFPreferencesSetAppValue(string("Gone").get(), nullptr, kCFPreferencesCurrentApplication);
  EXPECT_EQ(copyValue("Gone"), nullptr);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
  auto stored = fileContent(processName());
  EXPECT_EQ(entry(stored.get(), "Gone"), nullptr);
  EXPECT_EQ(text(static_cast<CFStringRef>(entry(stored.get(), "Kept"))), "here");
}

TEST_F(CFPreferences, DomainsAreKeptApart) {
  auto other = string("com.example.other");
  CFPreferencesSetAppValue(string("Colour").get(), string("blue").get(), other.get());
  CFPreferencesSetAppValue(string("Colour").get(), string("red").get(), kCFPreferencesCurrentApplication);
  // Just the other domain is synchronised, while "red" is set for the application under the same
  // key. The count of 1 below shows that nothing of the application's domain slipped into this
  // file.
  ASSERT_TRUE(CFPreferencesAppSynchronize(other.get()));
  EXPECT_EQ(text(static_cast<CFStringRef>(copyValue("Colour", other.get()).get())), "blue");
  EXPECT_EQ(text(static_cast<CFStringRef>(copyValue("Colour").get())), "red");
  auto stored = fileContent("com.example.other");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(CFDictionaryGetCount(static_cast<CFDictionaryRef>(stored.get())), 1);
  EXPECT_EQ(text(static_cast<CFStringRef>(entry(stored.get(), "Colour"))), "blue");
}

TEST_F(CFPreferences, AnotherProcessReadsWhatWasSynchronised) {
  auto domain = string("com.example.restart");
  auto nested = own(CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
  CFDictionarySetValue(nested.get(), string("name").get(), string("inner").get());
  CFPreferencesSetAppValue(string("Flag").get(), kCFBooleanFalse, domain.get());
  // 5000000000 is beyond the 4294967295 an unsigned 32-bit number can hold, so a value cut to 32
  // bits on its way would print differently.
  CFPreferencesSetAppValue(string("Count").get(), cftest::number(kCFNumberSInt64Type, int64_t{5000000000}).get(),
                           domain.get());
  CFPreferencesSetAppValue(string("Nested").get(), nested.get(), domain.get());
  // This value is pending in a third domain while com.example.restart is synchronised; the reader
  // is not asked for it.
  CFPreferencesSetAppValue(string("Unsaved").get(), string("x").get(), string("com.example.unsaved").get());
  ASSERT_TRUE(CFPreferencesAppSynchronize(domain.get()));
  CFPreferencesSetAppValue(string("Late").get(), string("after").get(), domain.get());

  // The reader prints one line per key in the order given here, so the expectations below must
  // follow the same order.
  testing_support::ChildProcess reader({CF_PREFERENCES_READER, "com.example.restart", "Flag", "Count", "Nested", "Late"});
  EXPECT_EQ(reader.readLine(), "CFBoolean 0");
  EXPECT_EQ(reader.readLine(), "CFNumber 5000000000");
  // rfind with position 0 tests for a prefix. The rest of the dictionary's description is left
  // open, as the test does not depend on its layout.
  EXPECT_EQ(reader.readLine().rfind("CFDictionary {", 0), 0u);
  EXPECT_EQ(reader.readLine(), "<none>");
  EXPECT_ANY_THROW(reader.readLine());  // its output ends there
}

// A process that finds its domain's file cut short reads no value from it and goes on.
TEST_F(CFPreferences, AFileCutShortIsNeverReadByGNUstep) {
  const std::string cut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                          "<key>CheckInterval</key>\n<integer>30</integer>\n<";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the reader starts.
  std::ofstream(domainFile("com.example.cut"), std::ios::binary) << cut;
  testing_support::ChildProcess reader({CF_PREFERENCES_READER, "com.example.cut", "CheckInterval"});
  EXPECT_EQ(reader.readLine(), "<none>");
  // Exit code 0 is the reader's regular end; a crash while loading the defaults would give another
  // one.
  EXPECT_EQ(reader.waitForExit(60), 0);
  EXPECT_EQ(testing_support::readFile(domainFile("com.example.cut")), cut) << "the file is left for the program to set aside";
  std::filesystem::remove(domainFile("com.example.cut"));
}

// The defaults folder holds the files of other programs, which GNUstep leaves alone, and the global
// domain every GNUstep program reads. One of them cut short stops neither this process, which writes
// its own settings, nor another that reads them; another program's file stays as it is, the global
// one is set aside with its bytes.
TEST_F(CFPreferences, AnotherDomainsFileCutShortIsNeverReadByGNUstep) {
  const std::string cut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                          "<key>CheckInterval</key>\n<integer>30</integer>\n<";
  // keptIn is the name under which the damaged bytes are expected afterwards: the foreign file
  // keeps its own name, the global one gains ".bad".
  const struct {
    std::string domain, keptIn;
  } cases[] = {{"com.example.foreign", "com.example.foreign.plist"}, {"NSGlobalDomain", "NSGlobalDomain.plist.bad"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.domain);
    const auto kept = testing_support::Sandbox::current().defaults() / c.keptIn;
    // A failed ASSERT returns from the test at once, so the file is removed by a destructor. It
    // also runs at the end of each pass, which keeps one case's file out of the next. Removing a
    // path that does not exist returns false and does not throw.
    struct Removed {
      std::filesystem::path file;
      ~Removed() { std::filesystem::remove(file); }
    } removed{kept};
    std::ofstream(domainFile(c.domain), std::ios::binary) << cut;
    // The value is the name of the current case, so the reader's answer proves a write of this
    // pass: "CFString NSGlobalDomain" cannot be left over from the pass before.
    CFPreferencesSetAppValue(string("Kept").get(), string(c.domain).get(), string("com.example.own").get());
    ASSERT_TRUE(CFPreferencesAppSynchronize(string("com.example.own").get()));
    testing_support::ChildProcess reader({CF_PREFERENCES_READER, "com.example.own", "Kept"});
    EXPECT_EQ(reader.readLine(), "CFString " + c.domain);
    EXPECT_EQ(reader.waitForExit(60), 0);
    EXPECT_EQ(testing_support::readFile(kept), cut);
  }
}

TEST_F(CFPreferences, TextBeyondTheBasicPlaneSurvivesARestart) {
  auto domain = string("com.example.planes");
  // An emoji, the private character that marks escapes, and text that looks like an escape.
  const std::string name = "Feed \xF0\x9F\x98\x80 \xEE\x80\x80" "F09F9880; \xEE\x80\x80" "41;";
  // The key holds a character beyond U+FFFF too (U+1F389, two UTF-16 units), so keys are tested as
  // well as values. It is used at the top level and again inside the nested dictionary, whose
  // array holds the same name once more.
  const char* key = "Tag \xF0\x9F\x8E\x89";
  auto list = own(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks));
  CFArrayAppendValue(list.get(), string(name.c_str()).get());
  auto nested = own(CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
  CFDictionarySetValue(nested.get(), string(key).get(), list.get());
  CFPreferencesSetAppValue(string(key).get(), string(name.c_str()).get(), domain.get());
  CFPreferencesSetAppValue(string("Nested").get(), nested.get(), domain.get());
  ASSERT_TRUE(CFPreferencesAppSynchronize(domain.get()));

  EXPECT_EQ(text(static_cast<CFStringRef>(copyValue(key, domain.get()).get())), name);
  auto stored = copyValue("Nested", domain.get());
  auto storedList = static_cast<CFArrayRef>(entry(stored.get(), key));
  ASSERT_NE(storedList, nullptr);
  EXPECT_EQ(text(static_cast<CFStringRef>(CFArrayGetValueAtIndex(storedList, 0))), name);

  // The key travels to the reader as UTF-8 bytes in its arguments, so this also needs the child to
  // look it up under the same text.
  testing_support::ChildProcess reader({CF_PREFERENCES_READER, "com.example.planes", key});
  EXPECT_EQ(reader.readLine(), "CFString " + name);
}

TEST_F(CFPreferences, LaterChangesToTheCallersContainersDoNotShow) {
  auto list = own(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks));
  CFArrayAppendValue(list.get(), string("first").get());
  CFPreferencesSetAppValue(string("List").get(), list.get(), kCFPreferencesCurrentApplication);
  // The caller's array has two entries from here on. The stored list must still count 1, which
  // shows that its contents were copied when it was set and not at a later synchronise, as there
  // is none in this test.
  CFArrayAppendValue(list.get(), string("second").get());
  auto stored = copyValue("List");
  ASSERT_EQ(CFGetTypeID(stored.get()), CFArrayGetTypeID());
  EXPECT_EQ(CFArrayGetCount(static_cast<CFArrayRef>(stored.get())), 1);
}

TEST_F(CFPreferences, ValuesThatAreNoPropertyListAreRefused) {
  CFPreferencesSetAppValue(string("List").get(), string("before").get(), kCFPreferencesCurrentApplication);
  // A null is no property-list value. One inside a container refuses the whole container, so
  // "List" keeps the "before" it had, and a bare null leaves its key without a value.
  const void* items[] = {kCFNull};
  auto withNull = own(CFArrayCreate(nullptr, items, 1, &kCFTypeArrayCallBacks));
  CFPreferencesSetAppValue(string("List").get(), withNull.get(), kCFPreferencesCurrentApplication);
  CFPreferencesSetAppValue(string("Null").get(), kCFNull, kCFPreferencesCurrentApplication);
  EXPECT_EQ(text(static_cast<CFStringRef>(copyValue("List").get())), "before");
  EXPECT_EQ(copyValue("Null"), nullptr);
  // Such a refusal leaves nothing outstanding, so the save succeeds, unlike after the values in
  // the next test.
  EXPECT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
}

// GNUstep writes a literal "\U00e9" as an escape that reads back as "é", and a U+FFFE ending a text
// in one its reader refuses, so that the whole file would be set aside at the next start: such
// values are refused, the file keeps what it held, and the save fails until each refused key is
// written again with a value the file can hold.
TEST_F(CFPreferences, ValuesTheFileCannotHoldAreRefusedBeforeAnythingIsWritten) {
  CFPreferencesSetAppValue(string("Feeds").get(), string("kept").get(), kCFPreferencesCurrentApplication);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
  const auto file = domainFile(processName());
  // These bytes, holding just Feeds = "kept", are what each pass of the loop and the end of the
  // test must find unchanged.
  const std::string before = testing_support::readFile(file);
  // The first value is nine plain characters, with a real backslash in front of "U00e9". The
  // second ends in U+FFFE, given as its three UTF-8 bytes.
  for (const char* value : {"caf\\U00e9", "feeds\xEF\xBF\xBE"}) {
    SCOPED_TRACE(value);
    CFPreferencesSetAppValue(string("Feeds").get(), string(value).get(), kCFPreferencesCurrentApplication);
    CFPreferencesSetAppValue(string("Other").get(), string(value).get(), kCFPreferencesCurrentApplication);
    EXPECT_EQ(text(static_cast<CFStringRef>(copyValue("Feeds").get())), "kept");
    EXPECT_EQ(copyValue("Other"), nullptr);
    EXPECT_FALSE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
    // Two keys were refused, so one good value is not enough. Writing Feeds again still leaves
    // Other outstanding and the next save fails; removing Other settles it as well, and the save
    // after that succeeds. Each pass thus ends in the state it began with.
    CFPreferencesSetAppValue(string("Feeds").get(), string("kept").get(), kCFPreferencesCurrentApplication);
    EXPECT_FALSE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
    CFPreferencesSetAppValue(string("Other").get(), nullptr, kCFPreferencesCurrentApplication);
    EXPECT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
    EXPECT_EQ(testing_support::readFile(file), before);
  }

  // A domain given such a value behind the C API's back is not written at all.
  id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  // NSUserDefaults takes the value without the check CFPreferencesSetAppValue makes, so here it is
  // the synchronise that has to catch it.
  id values = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), objc::string("caf\\U00e9"),
                                                            objc::string("Feeds"));
  objc::send<void, "setPersistentDomain:forName:">(defaults, values, objc::string(processName()));
  EXPECT_FALSE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
  EXPECT_EQ(testing_support::readFile(file), before);
  // The bad value is in memory alone. The file on disk still reads, so there is nothing to set
  // aside and the answer is empty.
  EXPECT_EQ(cf::setAsideUnreadableDomain(kCFPreferencesCurrentApplication), "");
  // Replacing the domain with an empty dictionary drops the bad value, after which saving works
  // again.
  objc::send<void, "setPersistentDomain:forName:">(
      defaults, objc::send<id, "dictionary">(objc::cls<"NSDictionary">()), objc::string(processName()));
  EXPECT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
}

TEST_F(CFPreferences, CommandLineArgumentsDoNotShowThrough) {
  id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  id arguments = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), objc::string("99"),
                                                               objc::string("Interval"));
  // Setting a volatile domain that already exists raises an exception, so one made from this
  // process's own arguments is removed first.
  objc::send<void, "removeVolatileDomainForName:">(defaults, objc::string("NSArgumentDomain"));
  objc::send<void, "setVolatileDomain:forName:">(defaults, arguments, objc::string("NSArgumentDomain"));
  // This makes sure that NSUserDefaults does find the argument; without it, the next expectation
  // would also pass if the argument domain had not been set up at all.
  ASSERT_EQ(objc::text(objc::send<id, "objectForKey:">(defaults, objc::string("Interval"))), "99");
  EXPECT_EQ(copyValue("Interval"), nullptr);
}

TEST_F(CFPreferences, ASynchronisationThatLeavesTheFileBehindIsReported) {
  // GNUstep logs that it could not write the database and still answers YES.
  const auto file = domainFile(processName());
  // A folder takes the file's place, so that the file cannot be written. An existing file has to
  // go first, because create_directories fails on a path that is no folder.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file);
  CFPreferencesSetAppValue(string("Key").get(), string("value").get(), kCFPreferencesCurrentApplication);
  EXPECT_FALSE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
  std::filesystem::remove(file);
  // The value is not set again: the failed save has to keep it pending, so that this one can write
  // it.
  EXPECT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
  // The owner that fileContent returns is a temporary, but it lives until the end of this
  // statement, by which time text() has copied the characters out.
  EXPECT_EQ(text(static_cast<CFStringRef>(entry(fileContent(processName()).get(), "Key"))), "value");
}

TEST_F(CFPreferences, AFailedSynchronisationIsReported) {
  std::filesystem::path folder = testing_support::Sandbox::current().defaults();
  // Here the whole defaults folder gives way to a plain file of the same name, so there is nowhere
  // to write the domain's file.
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "not a folder";
  CFPreferencesSetAppValue(string("Key").get(), string("value").get(), kCFPreferencesCurrentApplication);
  EXPECT_FALSE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
}

// A defaults folder that cannot be written, a file that cannot be opened and a folder that cannot
// be searched: each is named with its cause, nothing is written or set aside, and a file that
// still opens is read by the next process as it was.
TEST_F(CFPreferences, SettingsThatCannotBeKeptAreToldOfAndNeverWrittenOver) {
  const auto folder = testing_support::Sandbox::current().defaults();
  const auto file = domainFile("com.example.kept");
  auto domain = string("com.example.kept");
  CFPreferencesSetAppValue(string("Feeds").get(), string("mine").get(), domain.get());
  ASSERT_TRUE(CFPreferencesAppSynchronize(domain.get()));
  ASSERT_EQ(cf::domainTrouble(domain.get()), "");
  // The state every case must leave behind: a file that holds "mine".
  const std::string before = testing_support::readFile(file);
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    fs::path locked;  // made read-only, or given no permission at all
    bool readOnly;
    // The exact text expected from cf::domainTrouble. Of the two locked folders, the read-only one
    // is named itself, while the unsearchable one is reported through the file that cannot be
    // reached in it.
    std::string trouble;
  } cases[] = {
      {"read-only folder", folder, true, "The settings folder " + folder.string() + " cannot be written: Read-only file system."},
      {"unreadable file", file, false, "The settings file " + file.string() + " cannot be read: Permission denied."},
      {"unsearchable folder", folder, false, "The settings file " + file.string() + " cannot be read: Permission denied."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // A case uses one of these two, so both are optional. They live in the inner block so that
      // the mount has ended before the file is compared below.
      std::optional<testing_support::PrivateMount> mount;
      std::optional<testing_support::PermissionsHeld> held;
      // Taken before anything is locked, as it is what the permissions are set back to.
      const auto mode = fs::status(c.locked).permissions();
      if (c.readOnly) {
        mount.emplace(c.locked);
        if (!mount->mounted()) GTEST_SKIP() << "this process may not mount";
      } else {
        held.emplace();
        // This check comes before the permissions are taken away, since the skip returns from the
        // test at once and would leave the file or folder locked.
        if (!held->held()) GTEST_SKIP() << "this thread cannot be held to the files' permissions";
        fs::permissions(c.locked, fs::perms::none);
      }
      EXPECT_EQ(cf::domainTrouble(domain.get()), c.trouble);
      // A file that cannot be opened is not taken for a damaged one, so nothing is moved.
      EXPECT_EQ(cf::setAsideUnreadableDomain(domain.get()), "");
      CFPreferencesSetAppValue(string("Feeds").get(), string("changed").get(), domain.get());
      EXPECT_FALSE(CFPreferencesAppSynchronize(domain.get()));
      if (c.readOnly) {
        // The other two cases leave nothing to open, so the reader runs for the read-only folder
        // alone. It prints "mine" from the disk and not the "changed" that is pending here.
        testing_support::ChildProcess reader({CF_PREFERENCES_READER, "com.example.kept", "Feeds"});
        EXPECT_EQ(reader.readLine(), "CFString mine") << "what reads is read";
      }
      if (held) {
        held.reset();
        // Permission bits are stored with the file and outlast the block, so they are put back by
        // hand.
        fs::permissions(c.locked, mode);
      }
    }
    EXPECT_EQ(testing_support::readFile(file), before);
    EXPECT_FALSE(fs::exists(file.string() + ".bad"));
    EXPECT_EQ(cf::domainTrouble(domain.get()), "");
    // Replaces the pending "changed", so that the next case starts with memory and file agreeing.
    CFPreferencesSetAppValue(string("Feeds").get(), string("mine").get(), domain.get());
  }
}

// A defaults folder on a disk too full for the domain's file: the cause is named, nothing is handed
// to GNUstep's write, and the file stays as it was until there is room again.
TEST_F(CFPreferences, AFullDiskIsNamedAndTheFileStaysAsItWas) {
  const auto folder = testing_support::Sandbox::current().defaults();
  // A disk of 65536 bytes mounted over the defaults folder. It is declared before anything is
  // saved, so the domain's file lies on it for the whole test.
  testing_support::PrivateMount disk(folder, 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "this process may not mount";
  auto domain = string("com.example.full");
  CFPreferencesSetAppValue(string("Feeds").get(), string("mine").get(), domain.get());
  ASSERT_TRUE(CFPreferencesAppSynchronize(domain.get()));
  const std::string before = testing_support::readFile(domainFile("com.example.full"));
  {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Each 4096-byte block is flushed at once, so that the loop ends with the first one the disk
    // has no room for; at most 16 fit. Without the flush, a failure could stay hidden in the
    // stream's buffer. The enclosing block closes the filler before the test goes on.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  CFPreferencesSetAppValue(string("Feeds").get(), string("changed").get(), domain.get());
  EXPECT_EQ(cf::domainTrouble(domain.get()),
            "The settings folder " + folder.string() + " cannot be written: No space left on device.");
  EXPECT_FALSE(CFPreferencesAppSynchronize(domain.get()));
  EXPECT_EQ(testing_support::readFile(domainFile("com.example.full")), before);

  std::filesystem::remove(folder / "filler");
  EXPECT_EQ(cf::domainTrouble(domain.get()), "");
  // Nothing is set again after the space is freed: "changed" has stayed pending through the failed
  // save and is written now.
  EXPECT_TRUE(CFPreferencesAppSynchronize(domain.get()));
  testing_support::ChildProcess reader({CF_PREFERENCES_READER, "com.example.full", "Feeds"});
  EXPECT_EQ(reader.readLine(), "CFString changed");
}

// A domain file that does not read as a dictionary is kept under a ".bad" name, whether the program
// sets it aside at start or only writes its settings: it is never written over.
TEST_F(CFPreferences, AnUnreadableFileIsKeptAsideAndNeverWrittenOver) {
  // The bytes put in the domain's file, from a cut list to none at all and a file of 20971520 "<"
  // characters.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>RSSFeeds</key><dict>)"},
      // GNUstep's own parser asks for SIZE_MAX bytes for a text that ends in a tag's "<".
      {"cut after a tag's opening", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<"},
      {"junk", "\x89PNG\r\n\x1a\n not settings at all"},
      {"empty", ""},
      {"huge", std::string(20 << 20, '<')},
  };
  const auto file = domainFile(processName());
  const auto aside = file.string() + ".bad";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Frees the ".bad" name, as a file already there would send the next one to a numbered name.
    std::filesystem::remove(aside);
    std::ofstream(file, std::ios::binary) << c.bytes;
    CFPreferencesSetAppValue(string("FirstBoot").get(), kCFBooleanFalse, kCFPreferencesCurrentApplication);
    // The synchronise succeeds although the file was damaged: the old bytes move to the ".bad"
    // name and the settings go into a new file.
    EXPECT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
    EXPECT_EQ(testing_support::readFile(aside), c.bytes);
  }

  // At start the file is set aside before anything is written; an earlier one is kept too.
  std::ofstream(file, std::ios::binary) << "junk";
  // The last pass left its ".bad" file in place, so this one gets "-2" added to that name, and the
  // function returns the path it chose.
  EXPECT_EQ(cf::setAsideUnreadableDomain(kCFPreferencesCurrentApplication), aside + "-2");
  EXPECT_EQ(testing_support::readFile(aside + "-2"), "junk");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(cf::setAsideUnreadableDomain(kCFPreferencesCurrentApplication), "") << "a missing file is no unreadable one";
  CFPreferencesSetAppValue(string("FirstBoot").get(), kCFBooleanTrue, kCFPreferencesCurrentApplication);
  ASSERT_TRUE(CFPreferencesAppSynchronize(kCFPreferencesCurrentApplication));
  auto stored = fileContent(processName());
  ASSERT_NE(stored, nullptr);
  // The loop stored false under this key, so true shows that the new file holds the value set
  // after the move.
  EXPECT_EQ(entry(stored.get(), "FirstBoot"), kCFBooleanTrue);
  EXPECT_EQ(cf::setAsideUnreadableDomain(kCFPreferencesCurrentApplication), "") << "the new file reads";
  // The last entry of the table is the one whose ".bad" file is still there; setting a second file
  // aside must not have touched it.
  EXPECT_EQ(testing_support::readFile(aside), std::end(cases)[-1].bytes);
}

}  // namespace

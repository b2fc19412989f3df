/*
 * Tests the application's settings store: values are written by key, read back as wrappers or
 * variants, removed by writing null, and saved with Sync. A dirty flag is set by writes and
 * cleared only by a Sync that succeeds, so several tests break the settings folder or file on
 * purpose and check that the flag survives. The fixture empties the real store around each test,
 * and the last test reads the saved values from a second process.
 */
#include "native/corefoundation/CFPreferences.h"

#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "native/corefoundation/CFUUID.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>
#include <vector>

namespace {

using namespace CoreFoundation;

// The cast gives null when the wrapper is no CFPropertyList, and writing null removes a key, so
// callers should pass only values that convert to one.
std::shared_ptr<CFPropertyList> propertyList(const Variant& value) {
  return std::dynamic_pointer_cast<CFPropertyList>(CFTypeFromVariant(value));
}

// This name is both the name of the defaults domain and the stem of its plist file, which is why
// the tests below build paths from it.
std::string processName() {
  return objc::text(objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">())));
}

// The store is the process's one application domain: each test starts, and leaves it, empty, written
// and clean.
class CFPreferencesTest : public testing::Test {
 protected:
  void SetUp() override { empty(); }
  void TearDown() override { empty(); }

 private:
  static void empty() {
    id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
    // allKeys gives an array separate from the store, so removing keys inside the loop does not
    // shift the indexes being walked.
    id keys = objc::send<id, "allKeys">(
        objc::send<id, "persistentDomainForName:">(defaults, objc::string(processName())));
    for (unsigned long i = 0; i < objc::send<unsigned long, "count">(keys); ++i)
      CFPreferences::Value(objc::text(objc::send<id, "objectAtIndex:">(keys, i)), nullptr);
    // Saves the removals, so the next test starts with a clean flag and an empty file. The test
    // also fails here if a predecessor left the settings folder unusable.
    ASSERT_TRUE(CFPreferences::Sync());
  }
};

TEST_F(CFPreferencesTest, WritesReadBackAndMarkTheStoreDirty) {
  EXPECT_EQ(CFPreferences::Value("Never"), nullptr);
  // The second argument is the default, returned because the key is absent; reading must not set
  // the dirty flag.
  EXPECT_EQ(CFPreferences::VariantValue("Never", 5).IntegerValue(), 5);
  EXPECT_FALSE(CFPreferences::Dirty());

  auto text = std::make_shared<CFString>("abc");
  CFPreferences::Value("Text", text);
  EXPECT_TRUE(CFPreferences::Dirty());
  auto stored = CFPreferences::Value("Text");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(typeid(*stored), typeid(CFString));
  EXPECT_TRUE(stored->Equals(text.get()));
  EXPECT_EQ(CFPreferences::VariantValue("Text", "").StringValue(), "abc");

  auto feeds = std::make_shared<Dictionary>();
  feeds->Value("url", "http://example.com/feed");
  CFPreferences::Value("Feeds", propertyList(feeds));
  EXPECT_EQ(typeid(*CFPreferences::Value("Feeds")), typeid(CFDictionary));

  CFPreferences::Value("One", propertyList(1));
  // A number 1 and the boolean true must stay distinct after storing.
  EXPECT_FALSE(CFPreferences::Value("One")->Equals(CFBoolean::GetTrue().get()));

  EXPECT_TRUE(CFPreferences::Sync());
  EXPECT_FALSE(CFPreferences::Dirty());
  // Removing a key that was not there still counts as a write and marks the store dirty.
  CFPreferences::Value("Absent", nullptr);
  EXPECT_TRUE(CFPreferences::Dirty());
  CFPreferences::Value("Text", nullptr);
  EXPECT_EQ(CFPreferences::Value("Text"), nullptr);
}

TEST_F(CFPreferencesTest, ValuesThatAreNoPropertyListAreRefused) {
  CFPreferences::Value("Feeds", propertyList("before"));
  auto withUUID = std::make_shared<Dictionary>();
  withUUID->Value("id", Variant(std::make_shared<CFUUID>()));
  EXPECT_THROW(CFPreferences::Value("Feeds", propertyList(withUUID)), UnsupportedFormatException);
  // The refused write must leave the earlier value in place rather than remove or half replace it.
  EXPECT_EQ(CFPreferences::VariantValue("Feeds", "").StringValue(), "before");
}

// A text the settings file cannot hold is not stored: the store stays dirty and its save fails
// until the key holds a value the file can hold again.
TEST_F(CFPreferencesTest, AValueTheFileCannotHoldFailsTheSave) {
  // The first text holds a literal backslash followed by U00e9, because the backslash is escaped
  // in the source. The second ends in the UTF-8 bytes of U+FFFE, a character that XML 1.0 does not
  // allow.
  for (const char* refused : {"caf\\U00e9", "feeds\xEF\xBF\xBE"}) {
    SCOPED_TRACE(refused);
    CFPreferences::Value("Feeds", propertyList(refused));
    EXPECT_TRUE(CFPreferences::Dirty());
    EXPECT_FALSE(CFPreferences::Sync());
    EXPECT_TRUE(CFPreferences::Dirty());
    // Overwriting the offending key is enough to recover: the next save succeeds and clears the
    // flag.
    CFPreferences::Value("Feeds", propertyList("stored"));
    EXPECT_TRUE(CFPreferences::Sync());
    EXPECT_FALSE(CFPreferences::Dirty());
  }
}

TEST_F(CFPreferencesTest, NilEntriesAreLeftOutOfStoredValues) {
  auto feeds = std::make_shared<Dictionary>();
  feeds->Value("missing", Variant());
  feeds->Value("url", "http://example.com/feed");
  // The nil inside the list is dropped as well, so two items go in and one comes out.
  feeds->Value("list", Variant(std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {Variant(), Variant("a")}})));
  CFPreferences::Value("Feeds", propertyList(feeds));
  ASSERT_TRUE(CFPreferences::Sync());
  auto stored = CFPreferences::VariantValue("Feeds", Variant()).As<Dictionary>();
  ASSERT_NE(stored, nullptr);
  // Three entries were set, and the nil one is gone, which leaves url and list.
  EXPECT_EQ(stored->Count(), 2);
  EXPECT_FALSE(stored->HasKey("missing"));
  EXPECT_EQ(stored->Value("list").ArrayValue()->Items.size(), 1u);
}

TEST_F(CFPreferencesTest, AFailedSyncKeepsTheStoreDirty) {
  const auto folder = testing_support::Sandbox::current().defaults();
  // Puts a plain file where the settings folder belongs, so that nothing can be written beneath
  // it.
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "not a folder";
  CFPreferences::Value("Key", propertyList("value"));
  std::vector<std::string> logged;
  // The sink captures a local vector by reference, so the previous one has to be put back before
  // that vector goes out of scope.
  auto previous = System::SetLogSink([&logged](const std::string& text) { logged.push_back(text); });
  EXPECT_FALSE(CFPreferences::Sync());
  System::SetLogSink(previous);
  EXPECT_TRUE(CFPreferences::Dirty());
  EXPECT_EQ(logged, std::vector<std::string>{"CFPreferences: the settings could not be written."});
  std::filesystem::remove(folder);  // leave the sandbox usable for the tests after this one
  std::filesystem::create_directories(folder);
}

TEST_F(CFPreferencesTest, ASyncIsTrueOnlyWhenTheDomainsFileHoldsTheValues) {
  // GNUstep logs that it failed to write this file, and its synchronize still answers YES.
  const auto file = testing_support::Sandbox::current().defaults() / (processName() + ".plist");
  std::filesystem::remove(file);
  // A directory under the plist's own name blocks the write while the surrounding folder stays
  // usable.
  std::filesystem::create_directories(file);
  CFPreferences::Value("Key", propertyList("value"));
  EXPECT_FALSE(CFPreferences::Sync());
  EXPECT_TRUE(CFPreferences::Dirty());
  std::filesystem::remove(file);
  // No new write is needed: the value is still pending from the failed attempt and is saved now
  // that the path is free.
  EXPECT_TRUE(CFPreferences::Sync());
  EXPECT_FALSE(CFPreferences::Dirty());
}

TEST_F(CFPreferencesTest, AnotherProcessReadsWhatWasSynchronised) {
  auto nested = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  nested->Value("Name", "Upper");
  nested->Value("name", "lower");
  CFPreferences::Value("Nested", propertyList(nested));
  CFPreferences::Value("Flag", propertyList(true));
  // 5000000000 does not fit in 32 bits, so a narrowed value would show in the reader's output.
  CFPreferences::Value("Big", propertyList(std::int64_t{5000000000}));
  CFPreferences::Value("Half", propertyList(0.5));
  CFPreferences::Value("Title", propertyList("Grüße"));
  CFPreferences::Value("When", propertyList(std::make_shared<Date>(2020, 2, 29, 12, 0, 0, 0.0)));
  ASSERT_TRUE(CFPreferences::Sync());
  CFPreferences::Value("Late", propertyList("unsaved"));

  // The current application's domain is named after the process, so the reader runs under this name.
  const testing_support::ScratchFolder bin("bin");
  const auto reader = bin.path() / processName();
  // Running the reader through a link with this process's name gives it the same domain without
  // copying the program.
  std::filesystem::create_symlink(PREFERENCES_READER, reader);
  testing_support::ChildProcess child({reader.string(), "Flag", "Big", "Half", "Title", "When", "Late", "Nested"});
  EXPECT_EQ(child.readLine(), "11 True");
  EXPECT_EQ(child.readLine(), "3 5000000000");
  EXPECT_EQ(child.readLine(), "5 0.5");
  EXPECT_EQ(child.readLine(), "8 Grüße");
  // Only the leading number and the space are compared; how the date itself is printed is left
  // open.
  EXPECT_EQ(child.readLine().substr(0, 2), "7 ");
  EXPECT_EQ(child.readLine(), "8 <none>");
  // Both keys arrive, so names that differ only in case survive the file as separate entries.
  EXPECT_EQ(child.readLine(), "9 Name=Upper;name=lower");
}

}  // namespace

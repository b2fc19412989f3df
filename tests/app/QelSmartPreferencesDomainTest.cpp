/*
 * Tests QelSmartPreferences on the running process's own settings domain: values go in through one
 * store and are read back through it, through a second store or by a separate reader process. The
 * fixture starts each test on fresh defaults and runs the reader under this process's name, so
 * that both use one domain. Stores often live in an inner block because destroying a dirty store
 * flushes it, and the reader must start after that. The dirty flag tells a real change from an
 * equal or refused write, so tests call Sync(false) first to begin clean.
 */
#include "app/QelSmartPreferences.h"

#include "common/Helpers.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"
#include "tests/common/LoggedSince.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FreshDefaults.h"
#include "tests/support/Sandbox.h"
#include "tests/support/WorldTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

// Functions of GNUstep Base, declared here by hand; together they give the folder where
// defaultsFile() looks for the domain's plist.
extern "C" id GSDefaultsRootForUser(id userName);
extern "C" id NSUserName(void);

namespace {

std::shared_ptr<Dictionary> dictionary(std::initializer_list<std::pair<Variant, Variant>> entries) {
  auto result = std::make_shared<Dictionary>();
  for (const auto& [key, value] : entries) result->Value(key, value);
  return result;
}

// The element type is not expected to survive storing: arrays made as TypeString, TypeInt64,
// TypeBoolean and TypeVariant all read back under the same tag, 8204.
Variant array(int elementType, std::initializer_list<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{elementType, items});
}

// Names both the reader's link and the defaults file, so the two must go on using this one
// function to stay on the same domain.
std::string processName() {
  return objc::text(objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">())));
}

// One value of every kind the store keeps, with what another process reads back for it.
struct Setting {
  std::string key;
  // A factory, not a value: each call builds new objects, so writing make() a second time tests
  // equality by content and not by identity.
  std::function<Variant()> make;
  // Written as "type:value", nested values likewise: an array as [a,b], a dictionary as
  // {key=value;key=value} with its keys in byte order. The feed made with name "A" and then Count
  // 3 is therefore expected as {Count=2:3;name=8:A}, since "C" sorts before "n".
  std::string readBack;
};

const Date kWhen(2020, 2, 29, 12, 30, 15, 0.0);

// The integer type read back follows the size of the number, not the type it was written with. 45
// comes back as type 2, while 5000000000, above the 32-bit limit of 2147483647, comes back as type
// 3; in "Widths" both appear in one array made as TypeInt64.
std::vector<Setting> everyKind() {
  const std::string when = std::to_string(static_cast<long long>(kWhen.TotalSeconds()));
  return {
      {"Text", [] { return Variant("Grüße <&>"); }, "8:Grüße <&>"},
      {"Empty", [] { return Variant(""); }, "8:"},
      {"Small", [] { return Variant(45); }, "2:45"},
      {"Negative", [] { return Variant(-7); }, "2:-7"},
      {"Big", [] { return Variant(std::int64_t{5000000000}); }, "3:5000000000"},
      {"Half", [] { return Variant(0.5); }, "5:0.5"},
      {"On", [] { return Variant(true); }, "11:True"},
      {"Off", [] { return Variant(false); }, "11:False"},
      {"When", [] { return Variant(std::make_shared<Date>(kWhen)); }, "7:" + when},
      {"Feeds", [] { return Variant(dictionary({{"http://a.example/feed", dictionary({{"name", "A"}, {"Count", 3}})}})); },
       "9:{http://a.example/feed=9:{Count=2:3;name=8:A}}"},
      {"Names", [] { return array(Variant::TypeString, {"a", "b"}); }, "8204:[8:a,8:b]"},
      {"Widths", [] { return array(Variant::TypeInt64, {120, std::int64_t{5000000000}}); }, "8204:[2:120,3:5000000000]"},
      {"Mixed", [] { return array(Variant::TypeVariant, {true, 1.5, std::make_shared<Date>(kWhen), dictionary({{"k", "v"}})}); },
       "8204:[11:True,5:1.5,7:" + when + ",9:{k=8:v}]"},
      {"Nested", [] { return array(Variant::TypeVariant, {array(Variant::TypeBoolean, {false}), array(Variant::TypeVariant, {})}); },
       "8204:[8204:[11:False],8204:[]]"},
  };
}

class SettingsDomain : public testing::Test {
 protected:
  // What a new process, running under this one's name and so on the same domain, reads.
  std::vector<std::string> readInAnotherProcess(const std::vector<std::string>& keys) {
    const auto reader = testing_support::Sandbox::current().makeFolder("bin") / processName();
    // The process name comes from the file name a program is started by, so a link named like this
    // process puts the reader on the same domain. The link is made once and used again by later
    // calls.
    if (!std::filesystem::exists(reader)) std::filesystem::create_symlink(SETTINGS_READER, reader);
    std::vector<std::string> arguments{reader.string()};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    testing_support::ChildProcess child(arguments);
    std::vector<std::string> lines;
    // One line is read per key, in the order of the arguments, so lines[i] belongs to keys[i] and
    // callers can compare whole vectors.
    for (std::size_t i = 0; i < keys.size(); ++i) lines.push_back(child.readLine());
    return lines;
  }

  // The defaults' file of this process's domain.
  static std::filesystem::path defaultsFile() {
    return objc::text(GSDefaultsRootForUser(NSUserName())) + "/" + processName() + ".plist";
  }

 private:
  // Each test writes the process's own domain: the next test (or this one again) starts without
  // its values, which would otherwise leave a write unchanged and so unflushed.
  testing_support::FreshDefaults settings_;
};

TEST_F(SettingsDomain, EveryKindSurvivesARestart) {
  std::vector<std::string> keys, expected;
  {
    QelSmartPreferences store("Gullrake", false);
    for (const auto& setting : everyKind()) {
      store.Value(setting.key) = setting.make();
      keys.push_back(setting.key);
      expected.push_back(setting.readBack);
    }
    // Still dirty here, with no Sync called: what the reader finds below was written by the
    // store's destructor at the end of this block.
    EXPECT_TRUE(store.IsDirty());
  }
  // A key that was never written reads as type 0 with no text, which differs from the stored empty
  // text, "8:".
  keys.push_back("Absent");
  expected.push_back("0:");
  EXPECT_EQ(readInAnotherProcess(keys), expected);
}

// What the reader prints for feeds {link: {name}}.
std::string described(const Dictionary& feeds) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const Variant& key : feeds.Keys())
    entries.push_back({key.StringValue(), feeds.Value(key).As<Dictionary>()->Value("name").StringValue()});
  std::sort(entries.begin(), entries.end());
  std::string text;
  for (const auto& [key, name] : entries) text += (text.empty() ? "" : ";") + key + "=9:{name=8:" + name + "}";
  return "9:{" + text + "}";
}

// Feed names of every script and emoji, as names and in keys: the settings file holds them as they
// are, and another process reads them back so, after the first write and after a later one.
TEST_F(SettingsDomain, NamesOfEveryScriptAndEmojiSurviveEveryWrite) {
  auto feeds = std::make_shared<Dictionary>();
  for (const std::string& name : testing_support::worldTexts())
    feeds->Value("http://feeds.example/" + name, dictionary({{"name", name}}));
  const std::string title = testing_support::worldTexts().front();
  for (const char* write : {"first write", "later write"}) {
    SCOPED_TRACE(write);
    {
      QelSmartPreferences store("Gullrake", false);
      store.Value("Feeds") = Variant(feeds);
      store.Value("Title") = title;
    }
    EXPECT_EQ(readInAnotherProcess({"Feeds", "Title"}), (std::vector<std::string>{described(*feeds), "8:" + title}));
    std::ifstream file(defaultsFile());
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find("\\U"), std::string::npos) << content;
    // Looks for the raw bytes of the name, so this holds only for names without characters that
    // XML must escape, such as & or <.
    for (const std::string& name : testing_support::worldTexts())
      EXPECT_NE(content.find("<string>" + name + "</string>"), std::string::npos) << name;
    // Gives the second pass something to write: feeds equal to the stored ones would leave the
    // store clean and flush nothing. It comes after the checks, which compare against what this
    // pass wrote. The four bytes are one emoji in UTF-8.
    feeds->Value("http://feeds.example/more", dictionary({{"name", "\xF0\x9F\x8E\xAC more"}}));
  }
}

TEST_F(SettingsDomain, ReadsAreCopiesOfTheStoredValues) {
  QelSmartPreferences store("Gullrake", false);
  store.Value("Feeds") = dictionary({{"Name", "Upper"}});
  auto feeds = store.ValueAsDict("Feeds");
  ASSERT_NE(feeds, nullptr);
  EXPECT_FALSE(feeds->HasKey("name"));  // read back with case-sensitive keys
  feeds->Value("Name", "changed");
  // Reads again from the store: the change above went to the caller's copy alone.
  EXPECT_EQ(store.ValueAsDict("Feeds")->Value("Name").StringValue(), "Upper");
  EXPECT_EQ(store.Value("Missing", 9).IntegerValue(), 9);
  EXPECT_TRUE(store.Value("Missing", nullptr).IsNull());
  // An absent key gives an empty container, but a stored value of another kind gives null, as
  // "Text" shows below. Callers must check the pointer before using it.
  EXPECT_EQ(store.ValueAsDict("Missing")->Count(), 0);
  EXPECT_EQ(store.ValueAsArray("Missing")->Items.size(), 0u);
  store.Value("Text") = "plain";
  EXPECT_EQ(store.ValueAsDict("Text"), nullptr);
  EXPECT_EQ(store.ValueAsArray("Text"), nullptr);
}

TEST_F(SettingsDomain, AnArrayReadAndWrittenBackKeepsItsElements) {
  QelSmartPreferences store("Gullrake", false);
  store.Value("Names") = array(Variant::TypeString, {"a", "b"});
  store.Sync(false);
  auto names = store.ValueAsArray("Names");
  ASSERT_NE(names, nullptr);
  store.Value("Names") = Variant(names);
  EXPECT_FALSE(store.IsDirty());
  // This array was just handed to the store. Had the store kept the pointer, the next write would
  // compare the array with itself, find no change and lose "c".
  names->Items.push_back("c");
  store.Value("Names") = Variant(names);
  EXPECT_TRUE(store.IsDirty());
  auto again = store.ValueAsArray("Names");
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->Items.size(), 3u);
  EXPECT_EQ(again->Items[0].StringValue(), "a");
  EXPECT_EQ(again->Items[2].StringValue(), "c");
}

TEST_F(SettingsDomain, UnchangedWritesLeaveTheStoreClean) {
  QelSmartPreferences store("Gullrake", false);
  for (const auto& setting : everyKind()) store.Value(setting.key) = setting.make();
  store.Sync(false);
  ASSERT_FALSE(store.IsDirty());

  for (const auto& setting : everyKind()) {
    store.Value(setting.key) = setting.make();
    EXPECT_FALSE(store.IsDirty()) << setting.key;
    // A value that has been through the store must equal itself too, although reading may hand it
    // back in another form than make() built.
    store.Value(setting.key) = store.Value(setting.key, nullptr);
    EXPECT_FALSE(store.IsDirty()) << setting.key << " read and written back";
  }
  // Stored as an int and written as a 64-bit integer: the number decides, not its type.
  store.Value("Small") = std::int64_t{45};
  EXPECT_FALSE(store.IsDirty());

  // A change deep inside a container is a change.
  store.Value("Feeds") = dictionary({{"http://a.example/feed", dictionary({{"name", "A"}, {"Count", 4}})}});
  // Only Count differs, 4 instead of 3, two dictionaries down, so the comparison has to go through
  // all levels.
  EXPECT_TRUE(store.IsDirty());
}

TEST_F(SettingsDomain, AChangeIsFlushedAtQuitThroughAnyStore) {
  QelSmartPreferences quitting("", false);  // the store whose Sync the close step calls
  {
    QelSmartPreferences store("Gullrake", false);
    store.Value("CheckInterval") = 30;
    EXPECT_TRUE(quitting.IsDirty());  // the dirty flag is shared by every store of the domain
    quitting.Sync(false);
    EXPECT_FALSE(store.IsDirty());
  }
  // The store was already clean when destroyed, so 30 reached the file through the Sync of the
  // other one.
  EXPECT_EQ(readInAnotherProcess({"CheckInterval"}), std::vector<std::string>{"2:30"});

  {
    QelSmartPreferences store("Gullrake", false);
    store.Remove("NeverStored");
    // Unlike a write, a removal is not compared with what is stored: it marks the store dirty even
    // for a key that was never there.
    EXPECT_TRUE(store.IsDirty());
    store.Remove("CheckInterval");
  }
  EXPECT_FALSE(quitting.IsDirty());  // flushed by the destruction of the dirty store
  EXPECT_EQ(readInAnotherProcess({"CheckInterval"}), std::vector<std::string>{"0:"});
}

TEST_F(SettingsDomain, ValuesWithoutAPropertyListFormAreRefused) {
  QelSmartPreferences store("Gullrake", false);
  store.Value("Feeds") = "before";
  // Starts clean, so a dirty flag after a refused write could only come from that write.
  store.Sync(false);
  const std::vector<std::pair<std::string, std::function<Variant()>>> refused{
      {"nil", [] { return Variant(); }},
      {"an object of another kind", [] { return Variant(std::make_shared<FolderItem>(std::filesystem::path("/tmp"))); }},
  };
  for (const auto& [name, make] : refused) {
    EXPECT_THROW(store.Value("Feeds") = make(), UnsupportedFormatException) << name;
    EXPECT_EQ(store.Value("Feeds", "").StringValue(), "before") << name;
    EXPECT_FALSE(store.IsDirty()) << name;
  }
}

TEST_F(SettingsDomain, ValuesThatCannotBeStoredWholeAreRefusedAndTheOldValueStays) {
  QelSmartPreferences store("Gullrake", false);
  // The byte C3 opens a two-byte UTF-8 sequence whose second byte is missing here.
  const std::string invalid = "caf\xC3";
  const std::vector<std::pair<std::string, std::function<Variant()>>> refused{
      {"a text that is not UTF-8", [&] { return Variant(invalid); }},
      {"nil in a dictionary", [] { return Variant(dictionary({{"name", Variant()}, {"url", "http://feeds.example/rss"}})); }},
      {"nil in an array", [] { return array(Variant::TypeVariant, {"a", Variant(), "b"}); }},
      {"such a text in an array", [&] { return array(Variant::TypeString, {"a", invalid}); }},
      {"such a text as a key", [&] { return Variant(dictionary({{invalid, "x"}})); }},
      {"nil deep down", [] {
         // The nil lies inside an array in a dictionary in a dictionary: a check of the outermost
         // container alone would let it through.
         return Variant(dictionary({{"feeds", Variant(dictionary({{"list", array(Variant::TypeVariant, {Variant()})}}))}}));
       }},
  };
  for (const auto& [name, make] : refused) {
    // Set again for each case, so that one value wrongly stored does not spoil the checks of the
    // next.
    store.Value("Feeds") = "before";
    store.Sync(false);
    // Caught by hand, since EXPECT_THROW would not give access to the exception, whose message
    // must be empty.
    try {
      store.Value("Feeds") = make();
      ADD_FAILURE() << name << " was stored";
    } catch (const UnsupportedFormatException& error) {
      EXPECT_EQ(error.Message(), "") << name;
    }
    // The default differs from the old value, so a refusal that dropped the key would show as
    // "<removed>".
    EXPECT_EQ(store.Value("Feeds", "<removed>").StringValue(), "before") << name;
    EXPECT_FALSE(store.IsDirty()) << name;
  }
}

// Hand edits leave values of another kind where a setting is read: each gives its default and is
// logged; values that convert stay as they are.
TEST_F(SettingsDomain, AValueOfAnotherKindGivesTheDefaultAndIsLogged) {
  QelSmartPreferences store("Gullrake", false);
  const struct {
    std::string key;
    std::function<Variant()> stored;
    // The default also sets the kind the read asks for: the same stored dictionary would be fine
    // with a dictionary default, but gives way to 30 here.
    Variant defaultValue;
    bool defaulted;
  } cases[] = {
      {"A dictionary for a number", [] { return Variant(dictionary({{"minutes", 30}})); }, 30, true},
      {"An array for a text", [] { return array(Variant::TypeString, {"a"}); }, "PrefsGeneral", true},
      {"A text for a dictionary", [] { return Variant("http://a.example/rss"); }, Variant(dictionary({})), true},
      {"A dictionary for an array", [] { return Variant(dictionary({{"a", 1}})); }, array(Variant::TypeVariant, {}), true},
      {"A text for a number", [] { return Variant("45"); }, 30, false},
      {"A number for a text", [] { return Variant(7); }, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Made anew for each case and before the write, so that it covers both the write and the read.
    const common_test::LoggedSince logged;
    store.Value(c.key) = c.stored();
    const Variant read = store.Value(c.key, c.defaultValue);
    if (!c.defaulted) {
      // Compared as text because the type may differ: the text "45" read with the default 30 must
      // still say 45, not 30.
      EXPECT_EQ(read.StringValue(), c.stored().StringValue());
    } else if (c.defaultValue.IsArray()) {
      EXPECT_EQ(read.ArrayValue(), c.defaultValue.ArrayValue());
    } else if (c.defaultValue.Type() == Variant::TypeObject) {
      EXPECT_EQ(read.Type(), Variant::TypeObject);
      // EXPECT_EQ lets the test go on after a failure, so the type is tested again before the
      // object is asked for.
      if (read.Type() == Variant::TypeObject) {
        EXPECT_EQ(read.ObjectValue(), c.defaultValue.ObjectValue());
      }
    } else {
      EXPECT_EQ(read.Type(), c.defaultValue.Type());
      EXPECT_EQ(read.StringValue(), c.defaultValue.StringValue());
    }
    // Checks both ways: a defaulted setting must be named in the log, and one that converts must
    // not be.
    EXPECT_EQ(logged.holds("\"" + c.key + "\""), c.defaulted);
  }
  EXPECT_EQ(store.ValueAsDict("A text for a dictionary"), nullptr) << "a Nil default takes any value, as before";
}

}  // namespace

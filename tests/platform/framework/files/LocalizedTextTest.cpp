/*
 * Looks texts up in string tables written to a scratch bundle, with the language given by an
 * argument or, when that is empty, by the environment. The fixture points the process-wide bundle
 * folder at the scratch one and clears the locale variables that outrank LANG, so each test starts
 * from the same state. The tests then go through fallback between tables, the order of the
 * variables, and tables that change between two lookups.
 */
#include "platform/framework/files/LocalizedText.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class LocalizedText : public testing::Test {
 protected:
  void SetUp() override {
    bundle_ = scratch_.path();
    System::SetBundleFolder(bundle_);
    // The folder bears the language's English name, yet serves de_DE and whatever de_AT lacks. The
    // literal is split after \xBC because the "fe" of "fen" would otherwise be read as more hex
    // digits.
    table("German",
          "/* Menu */\n\"App.kCheckNow\" = \"Jetzt pr\xC3\xBC" "fen\";\n"
          "// line comment\n\"Buttons.kOK\" = \"OK \\\"gut\\\"\\n\";\nUnquoted.key = Wert;\n");
    table("de_AT", "\"App.kCheckNow\" = \"Jetzt schauen\";\n");
    // A UTF-16 table, little-endian: the byte order mark, then each ASCII character followed by a
    // zero byte.
    std::string french = "\xFF\xFE";
    for (char c : std::string("\"Buttons.kOK\" = \"D'accord\";")) french += {c, '\0'};
    table("fr", french);
    // The last string is never closed, so this table yields no text and the lookup gives the
    // default.
    table("it", "\"Buttons.kOK\" = \"broken");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
  }
  // The folder is the process's, so it must not go on pointing into a scratch folder that is gone.
  void TearDown() override { System::SetBundleFolder({}); }

  void table(const std::string& language, const std::string& content) {
    auto folder = bundle_ / "Resources" / (language + ".lproj");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Localizable.strings", std::ios::binary) << content;
  }

  testing_support::ScratchFolder scratch_{"Fixture.app"};
  std::filesystem::path bundle_;
};

TEST_F(LocalizedText, LooksUpTheLanguageTableAndFallsBackToTheDefault) {
  const struct {
    const char* lang;
    const char* language;
    const char* key;
    const char* expected;
  } cases[] = {
      {"de_DE.UTF-8", "", "App.kCheckNow", "Jetzt pr\xC3\xBC" "fen"},
      {"de_AT.UTF-8@euro", "", "App.kCheckNow", "Jetzt schauen"},
      {"de_AT.UTF-8", "", "Buttons.kOK", "OK \"gut\"\n"},
      {"de_DE.UTF-8", "", "Unquoted.key", "Wert"},
      {"de_DE.UTF-8", "", "Keywords.Dialog.Buttons.kOK", "Default"},
      {"de_DE.UTF-8", "", "app.kchecknow", "Default"},
      {"de_DE.UTF-8", "en", "App.kCheckNow", "Default"},
      {"C", "", "App.kCheckNow", "Default"},
      {"", "", "Buttons.kOK", "Default"},
      {"fr_FR.UTF-8", "", "Buttons.kOK", "D'accord"},
      {"C", "fr", "Buttons.kOK", "D'accord"},
      {"C", "German", "Buttons.kOK", "OK \"gut\"\n"},
      {"it_IT.UTF-8", "", "Buttons.kOK", "Default"},
      {"C", "../de_AT", "App.kCheckNow", "Default"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.lang) + " / " + test.language + " / " + test.key);
    setenv("LANG", test.lang, 1);
    EXPECT_EQ(System::GetLocalizedString(test.key, "Default", test.language), test.expected);
  }
}

TEST_F(LocalizedText, CurrentLanguageFollowsThePosixPrecedence) {
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(System::CurrentLanguage(), "fr_FR");
  // Each variable set here overrides the one before while that stays set: LC_MESSAGES beats LANG,
  // and LC_ALL beats both.
  setenv("LC_MESSAGES", "de_DE.ISO-8859-1", 1);
  EXPECT_EQ(System::CurrentLanguage(), "de_DE");
  setenv("LC_ALL", "POSIX", 1);
  EXPECT_EQ(System::CurrentLanguage(), "en");
  EXPECT_EQ(System::GetLocalizedString("App.kCheckNow", "Check Now", ""), "Check Now");
}

// Tables are read once; a table changed or removed on disk is read again.
TEST_F(LocalizedText, ATableChangedOnDiskIsReadAgain) {
  EXPECT_EQ(System::GetLocalizedString("App.kCheckNow", "Default", "de_AT"), "Jetzt schauen");
  table("de_AT", "\"App.kCheckNow\" = \"Jetzt nachsehen\";\n");
  EXPECT_EQ(System::GetLocalizedString("App.kCheckNow", "Default", "de_AT"), "Jetzt nachsehen");
  // Without its own table de_AT falls back to the German one, not straight to the default.
  std::filesystem::remove(bundle_ / "Resources" / "de_AT.lproj" / "Localizable.strings");
  EXPECT_EQ(System::GetLocalizedString("App.kCheckNow", "Default", "de_AT"), "Jetzt pr\xC3\xBC" "fen");
}

}  // namespace

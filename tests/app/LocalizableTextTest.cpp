/*
 * Checks the lookup of the program's texts from two sides. One test writes a small German table
 * into a throwaway bundle and expects each text to come from it, or in English where the table or
 * the language has nothing for it. The other reads the built bundle's English table and compares
 * it with the English wording held in the code. Both point System at a bundle folder before the
 * first lookup, and the fixture resets that folder afterwards.
 */
#include "app/AppTexts.h"
#include "app/Keywords.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/LocalizedText.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class LocalizableTexts : public testing::Test {
 protected:
  // Runs after a failed test too, so a later test in the same process does not look its texts up
  // in this one's bundle.
  void TearDown() override { System::SetBundleFolder({}); }
};

TEST_F(LocalizableTexts, LookUpTheirOwnKeyInTheRequestedLanguage) {
  const auto bundle = testing_support::Sandbox::current().makeFolder("Fixture.app");
  std::filesystem::create_directories(bundle / "Resources/German.lproj");
  // The literal is split after \xBC because "f" and "e" are hex digits too and would be read as
  // part of the escape. The longer key "Keywords.Dialog.Buttons.kOK" is a decoy: kOK must still
  // give "OK", so a lookup has to use the text's exact key.
  std::ofstream(bundle / "Resources/German.lproj/Localizable.strings")
      << "\"App.kCheckNow\" = \"Jetzt pr\xC3\xBC" "fen\";\n"
         "\"Buttons.kCancel\" = \"Abbrechen\";\n"
         "\"Keywords.Dialog.Buttons.kOK\" = \"Gut\";\n"
         "\"Dialog.kErrorMessageDescription\" = \"\";\n"
         "\"TimesAndDates.monthMayLong\" = \"Mai\";\n"
         "\"TimesAndDates.monthMayShort\" = \"Mai.\";\n";
  System::SetBundleFolder(bundle);
  // LC_ALL and LC_MESSAGES take precedence over LANG, so either one set on the machine running the
  // test could override the German chosen below.
  const testing_support::ScopedVariable all("LC_ALL", std::nullopt);
  const testing_support::ScopedVariable messages("LC_MESSAGES", std::nullopt);
  const testing_support::ScopedVariable language("LANG", "de_DE.UTF-8");
  const struct {
    // A reference, so the table tests the program's own text objects.
    const LocalizableText& text;
    const char* language;
    const char* expected;
  } cases[] = {
      {AppTexts::kCheckNow, "", "Jetzt pr\xC3\xBC" "fen"},
      {AppTexts::kCheckNow, "en", "Check Now"},
      {AppTexts::kPause, "", "Pause"},
      {Keywords::Dialog::Buttons::kCancel, "", "Abbrechen"},
      {Keywords::Dialog::Buttons::kOK, "", "OK"},
      {Keywords::Dialog::kErrorMessageDescription, "", ""},
      {Keywords::TimesAndDates::monthMayLong, "", "Mai"},
      {Keywords::TimesAndDates::monthMayShort, "", "Mai."},
      {Keywords::TimesAndDates::monthMayShort, "fr", "May"},
  };
  // May has the same English word in its long and short form, so only separate keys can give "Mai"
  // and "Mai." here. Asked for in "fr", which has no table in this bundle, the short form falls
  // back to "May".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.Key());
    EXPECT_EQ(c.text(c.language), c.expected);
  }
}

TEST_F(LocalizableTexts, EveryEnglishTextIsInTheBundlesEnglishTable) {
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  // Kept by hand: a text added to the program is checked only once it is listed here.
  const LocalizableText* texts[] = {
      &AppTexts::kCheckNow,
      &AppTexts::kHistory,
      &AppTexts::kFeedReader,
      &AppTexts::kPause,
      &AppTexts::kResume,
      &AppTexts::kMarkAsRead,
      &AppTexts::kFeedFolder,
      &AppTexts::kNewItemsAvailable,
      &AppTexts::kNoNewItemsAvailable,
      &AppTexts::kRecentItems,
      &Keywords::kSearch,
      &Keywords::kNotAvailable,
      &Keywords::kDescription,
      &Keywords::kEmail,
      &Keywords::kGeneral,
      &Keywords::kAdvanced,
      &Keywords::Dialog::kErrorMessage,
      &Keywords::Dialog::kErrorMessageDescription,
      &Keywords::Dialog::Buttons::kCancel,
      &Keywords::Dialog::Buttons::kOK,
      &Keywords::Dialog::Buttons::kContinue,
      &Keywords::TimesAndDates::daySunday,
      &Keywords::TimesAndDates::dayMonday,
      &Keywords::TimesAndDates::dayTuesday,
      &Keywords::TimesAndDates::dayWednesday,
      &Keywords::TimesAndDates::dayThursday,
      &Keywords::TimesAndDates::dayFriday,
      &Keywords::TimesAndDates::daySaturday,
      &Keywords::TimesAndDates::daySundayShort,
      &Keywords::TimesAndDates::dayMondayShort,
      &Keywords::TimesAndDates::dayTuesdayShort,
      &Keywords::TimesAndDates::dayWednesdayShort,
      &Keywords::TimesAndDates::dayThursdayShort,
      &Keywords::TimesAndDates::dayFridayShort,
      &Keywords::TimesAndDates::daySaturdayShort,
      &Keywords::TimesAndDates::monthJanuaryLong,
      &Keywords::TimesAndDates::monthFebruaryLong,
      &Keywords::TimesAndDates::monthMarchLong,
      &Keywords::TimesAndDates::monthAprilLong,
      &Keywords::TimesAndDates::monthMayLong,
      &Keywords::TimesAndDates::monthJuneLong,
      &Keywords::TimesAndDates::monthJulyLong,
      &Keywords::TimesAndDates::monthAugustLong,
      &Keywords::TimesAndDates::monthSeptemberLong,
      &Keywords::TimesAndDates::monthOctoberLong,
      &Keywords::TimesAndDates::monthNovemberLong,
      &Keywords::TimesAndDates::monthDecemberLong,
      &Keywords::TimesAndDates::monthJanuaryShort,
      &Keywords::TimesAndDates::monthFebruaryShort,
      &Keywords::TimesAndDates::monthMarchShort,
      &Keywords::TimesAndDates::monthAprilShort,
      &Keywords::TimesAndDates::monthMayShort,
      &Keywords::TimesAndDates::monthJuneShort,
      &Keywords::TimesAndDates::monthJulyShort,
      &Keywords::TimesAndDates::monthAugustShort,
      &Keywords::TimesAndDates::monthSeptemberShort,
      &Keywords::TimesAndDates::monthOctoberShort,
      &Keywords::TimesAndDates::monthNovemberShort,
      &Keywords::TimesAndDates::monthDecemberShort,
      &Keywords::TimesAndDates::time_Minutes,
  };
  for (const LocalizableText* text : texts) {
    SCOPED_TRACE(text->Key());
    // The fallback differs from the English wording on purpose: with kPause absent from the table
    // the lookup gives "(missing)" instead of "Pause" and the test fails, where calling the text
    // itself would hide the gap. Naming "en" keeps the result independent of the machine's locale,
    // which this test leaves as it is.
    EXPECT_EQ(System::GetLocalizedString(text->Key(), "(missing)", "en"), text->English());
  }
}

}  // namespace

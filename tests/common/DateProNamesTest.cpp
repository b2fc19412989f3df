/*
 * Checks the month and weekday names a date writes and the texts with names it reads back. Most
 * tests start from one fixed Thursday in January and look at the SQL form after each setter, which
 * shows whether the parts not named in the text were kept. The last test adds a German table of
 * names, for which it changes the bundle folder and the language of the whole process.
 */
#include "common/DatePro.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Thursday 5 January 2017, 10:00 UTC.
DatePro januaryFifth() { return DatePro(Date(2017, 1, 5, 10, 0, 0, 0)); }

TEST(DateProNames, EnglishNamesAndTexts) {
  DatePro date = januaryFifth();
  date.Localisation = "en";
  EXPECT_EQ(date.ShortMonth(), "Jan");
  EXPECT_EQ(date.LongMonth(), "January");
  EXPECT_EQ(date.ShortDayOfWeek(), "Thu");
  EXPECT_EQ(date.LongDayOfWeek(), "Thursday");
  EXPECT_EQ(date.AbbreviatedDate(), "5 Jan 2017");
  EXPECT_EQ(date.MediumDate(), "Thu, 05 Jan 2017");
}

// An unknown or empty name leaves 1, the month the date starts in. LongMonth does not take short
// names: "march" gives 3, but "Mar" leaves 1.
TEST(DateProNames, MonthSettersTakeNamesIgnoringCase) {
  const struct {
    bool shortName;
    const char* name;
    int month;
  } cases[] = {
      {true, "feb", 2},  {true, "FEB", 2},      {true, "Feb", 2},  {true, "Xyz", 1},  {true, "", 1},
      {true, " ", 1},    {false, "Jan", 1},     {false, "march", 3}, {false, "Mar", 1}, {false, "DECEMBER", 12},
  };
  for (const auto& c : cases) {
    DatePro date = januaryFifth();
    if (c.shortName)
      date.ShortMonth(c.name);
    else
      date.LongMonth(c.name);
    EXPECT_EQ(date.Month(), c.month) << c.name;
    EXPECT_EQ(date.Day(), 5) << c.name;
  }
}

TEST(DateProNames, MonthChangeKeepsTheDayInTheNewMonth) {
  DatePro date(Date(2017, 1, 31, 10, 0, 0, 0));
  date.ShortMonth("Feb");
  EXPECT_EQ(date.SQLDate(), "2017-02-28");
}

// The number of words decides what they are: one is a year, two a month and year, three a day,
// month and year. Parts not given are kept, so "2016" becomes 5 January 2016. Four words or none
// change nothing. 31 February is cut to the month's last day, the 29th in the leap year 2016.
TEST(DateProNames, AbbreviatedDateReader) {
  const struct {
    const char* text;
    const char* date;
  } cases[] = {
      {"12 March, 2016", "2016-03-12"}, {"12 Mar 2016", "2016-03-12"}, {"March 2016", "2016-03-05"},
      {"2016", "2016-01-05"},           {"12 Mar 2016 extra", "2017-01-05"}, {"", "2017-01-05"},
      {"31 Feb 2016", "2016-02-29"},
  };
  for (const auto& c : cases) {
    DatePro date = januaryFifth();
    date.AbbreviatedDate(c.text);
    EXPECT_EQ(date.SQLDate(), c.date) << c.text;
    EXPECT_EQ(date.SQLTime(), "10:00:00") << c.text;
  }
}

// Unlike the abbreviated reader, this one throws when a part is missing, and the date must then
// keep its last good value.
TEST(DateProNames, MediumDateReader) {
  DatePro date(Date(2017, 3, 31, 10, 0, 0, 0));
  date.MediumDate("Sun, 05 Jan 2017");  // the weekday name does not matter
  EXPECT_EQ(date.SQLDate(), "2017-01-05");
  for (const char* text : {"05 Jan 2017", "Thu, 05 Jan", ""}) {
    EXPECT_THROW(date.MediumDate(text), OutOfBoundsException) << text;
    EXPECT_EQ(date.SQLDate(), "2017-01-05");
  }
}

TEST(DateProNames, UserLanguageNamesWinAndEnglishIsAccepted) {
  namespace fs = std::filesystem;
  const testing_support::ScratchFolder folder("Names.app");
  const fs::path& bundle = folder.path();
  fs::create_directories(bundle / "Resources/de.lproj");
  // The German table also holds "May", as the short name of June, to show which list wins.
  std::ofstream(bundle / "Resources/de.lproj/Localizable.strings")
      << "\"TimesAndDates.monthMarchShort\" = \"M\u00e4r\";\n\"TimesAndDates.monthMayShort\" = \"Mai\";\n"
         "\"TimesAndDates.monthJuneShort\" = \"May\";\n\"TimesAndDates.dayThursday\" = \"Donnerstag\";\n";
  System::SetBundleFolder(bundle);
  // LC_ALL overrides the other locale variables, so the language is German whatever the machine is
  // set to.
  const testing_support::ScopedVariable language("LC_ALL", "de_DE.UTF-8");

  DatePro date = januaryFifth();
  EXPECT_EQ(date.LongDayOfWeek(), "Donnerstag");  // "default" is the user's language
  // This changes only the language of the names written. The setters below still look in the
  // user's list first.
  date.Localisation = "en";
  EXPECT_EQ(date.LongDayOfWeek(), "Thursday");
  // "May" gives 6 because the German list is tried first and has it for June. "Mar" and "Jul" are
  // not in that list and are found among the English names.
  const struct {
    const char* name;
    int month;
  } cases[] = {{"m\u00e4r", 3}, {"Mar", 3}, {"Mai", 5}, {"May", 6}, {"Jul", 7}};
  for (const auto& c : cases) {
    date.ShortMonth(c.name);
    EXPECT_EQ(date.Month(), c.month) << c.name;
  }
  // The bundle folder outlives this test, so later tests would look up their names in it if it
  // were not reset.
  System::SetBundleFolder({});
}

}  // namespace

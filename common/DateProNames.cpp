// The localized month and weekday names of DatePro and the date texts built on them.
#include "common/DatePro.h"

#include "common/StringLib.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/LocalizedText.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

// One table row: the constant completes the lookup key, and the English text goes along with it to
// GetLocalizedString.
struct Name {
  const char* constant;
  const char* english;
};

// The order is part of the data: month number minus 1 is the index, and position() turns a
// matching row back into a month number.
constexpr std::array<Name, 12> kLongMonths = {{{"monthJanuaryLong", "January"},
                                                {"monthFebruaryLong", "February"},
                                                {"monthMarchLong", "March"},
                                                {"monthAprilLong", "April"},
                                                {"monthMayLong", "May"},
                                                {"monthJuneLong", "June"},
                                                {"monthJulyLong", "July"},
                                                {"monthAugustLong", "August"},
                                                {"monthSeptemberLong", "September"},
                                                {"monthOctoberLong", "October"},
                                                {"monthNovemberLong", "November"},
                                                {"monthDecemberLong", "December"}}};
constexpr std::array<Name, 12> kShortMonths = {{{"monthJanuaryShort", "Jan"},
                                                 {"monthFebruaryShort", "Feb"},
                                                 {"monthMarchShort", "Mar"},
                                                 {"monthAprilShort", "Apr"},
                                                 {"monthMayShort", "May"},
                                                 {"monthJuneShort", "Jun"},
                                                 {"monthJulyShort", "Jul"},
                                                 {"monthAugustShort", "Aug"},
                                                 {"monthSeptemberShort", "Sep"},
                                                 {"monthOctoberShort", "Oct"},
                                                 {"monthNovemberShort", "Nov"},
                                                 {"monthDecemberShort", "Dec"}}};
// Sunday comes first because DayOfWeek counts from 1 for Sunday.
constexpr std::array<Name, 7> kLongDays = {{{"daySunday", "Sunday"},
                                             {"dayMonday", "Monday"},
                                             {"dayTuesday", "Tuesday"},
                                             {"dayWednesday", "Wednesday"},
                                             {"dayThursday", "Thursday"},
                                             {"dayFriday", "Friday"},
                                             {"daySaturday", "Saturday"}}};
constexpr std::array<Name, 7> kShortDays = {{{"daySundayShort", "Sun"},
                                              {"dayMondayShort", "Mon"},
                                              {"dayTuesdayShort", "Tue"},
                                              {"dayWednesdayShort", "Wed"},
                                              {"dayThursdayShort", "Thu"},
                                              {"dayFridayShort", "Fri"},
                                              {"daySaturdayShort", "Sat"}}};

// Takes a 1-based number, as Month() and DayOfWeek() return it, and works for the month and
// weekday tables alike through N.
template <std::size_t N>
std::string nameOf(const std::array<Name, N>& names, int number, const std::string& language) {
  // The checked at() throws std::out_of_range for a number outside 1 to N; 0 wraps to a huge index
  // and is caught too.
  const Name& name = names.at(number - 1);
  // The word "default" is this class's own marker and is passed on as the empty language, the same
  // value monthNumber uses for the user's language.
  return System::GetLocalizedString(std::string("TimesAndDates.") + name.constant, name.english,
                                    language == "default" ? "" : language);
}

// 1 to 12 for the first month name equal to `name` in `language`, 0 for none.
int position(const std::array<Name, 12>& names, const std::string& name, const std::string& language) {
  // The first match wins, so if a language gave two months the same name, the earlier one would be
  // returned.
  for (int month = 1; month <= 12; ++month)
    if (SameText(nameOf(names, month, language), name)) return month;
  return 0;
}

}  // namespace

// Being static, this does not see Localisation: names are matched in the user's language and in
// English, whatever language the getters write.
int DatePro::monthNumber(const std::string& name, bool shortNames) {
  const auto& names = shortNames ? kShortMonths : kLongMonths;
  // The user's language goes first, so a name that means different months in the two languages
  // takes the user's meaning.
  int month = position(names, name, "");
  return month != 0 ? month : position(names, name, "en");
}

std::string DatePro::ShortMonth() const { return nameOf(kShortMonths, Month(), Localisation); }

void DatePro::ShortMonth(const std::string& name) {
  // An unknown name gives 0, which skips the change. With a known one the day is clamped: 31
  // January 2017 set to "Feb" becomes 28 February.
  if (int month = monthNumber(name, true)) setCalendarDate(Year(), month, Day());
}

std::string DatePro::LongMonth() const { return nameOf(kLongMonths, Month(), Localisation); }

void DatePro::LongMonth(const std::string& name) {
  if (int month = monthNumber(name, false)) setCalendarDate(Year(), month, Day());
}

std::string DatePro::ShortDayOfWeek() const { return nameOf(kShortDays, DayOfWeek(), Localisation); }

std::string DatePro::LongDayOfWeek() const { return nameOf(kLongDays, DayOfWeek(), Localisation); }

std::string DatePro::AbbreviatedDate() const {
  // Sixteen characters hold any 32-bit year with its sign and terminator.
  char year[16];
  std::snprintf(year, sizeof year, "%02d", Year());
  return std::to_string(Day()) + " " + ShortMonth() + " " + year;
}

void DatePro::AbbreviatedDate(const std::string& text) {
  std::vector<std::string> words = Split(text, " ");
  // Shapes with more than three words are ignored before anything is changed.
  if (words.empty() || words.size() > 3) return;
  // The year is the last word in each accepted shape, so it is read from the back.
  int year = static_cast<int>(StringLib::IntegerValue(words.back()));
  int month = Month();
  if (words.size() > 1) {
    // Counting from the end finds the month in both "5 Jan 2017" and "Jan 2017"; the comma is
    // dropped so that "5 Jan, 2017" reads as well.
    std::string name = Replace(words[words.size() - 2], ",", "");
    // Three characters select the short table, anything else the long one. An unknown name keeps
    // the current month, while the year and day still apply.
    if (int named = monthNumber(name, Len(name) == 3)) month = named;
  }
  // Without a day word the present day is kept and then clamped: "Feb 2017" read into a date on
  // the 31st gives 28 February.
  int day = words.size() == 3 ? static_cast<int>(StringLib::IntegerValue(words[0])) : Day();
  setCalendarDate(year, month, day);
}

std::string DatePro::MediumDate() const {
  char text[64];
  // The size limit cuts the text at 63 bytes, so long localized names cannot overrun the buffer.
  std::snprintf(text, sizeof text, "%s, %02d %s %04d", ShortDayOfWeek().c_str(), Day(), ShortMonth().c_str(), Year());
  return text;
}

void DatePro::MediumDate(const std::string& text) {
  // For "Thu, 05 Jan 2017" the second field is "05 Jan 2017", so the weekday is never compared
  // with the date.
  std::vector<std::string> words = Split(NthField(text, ", ", 2), " ");
  // Thrown before setCalendarDate runs, so the date keeps its value; words after the third are
  // ignored.
  if (words.size() < 3) throw OutOfBoundsException();
  // Only short names are tried, the form the getter writes; with an unknown one the current month
  // stays and the day and year are still set.
  int month = monthNumber(words[1], true);
  setCalendarDate(static_cast<int>(StringLib::IntegerValue(words[2])), month != 0 ? month : Month(),
                  static_cast<int>(StringLib::IntegerValue(words[0])));
}

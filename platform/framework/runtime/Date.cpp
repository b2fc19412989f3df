/*
 * Converts between a moment and its wall-clock fields. A date stores UTC seconds and an offset in
 * hours: fields() adds the offset and splits the sum into calendar fields, and setFields() joins
 * them and subtracts the offset again. Getters, setters and the text forms build on this pair. The
 * local time zone matters only while a date is constructed for the present moment or from local
 * wall-clock time; afterwards the stored offset alone decides how the fields read.
 */
#include "platform/framework/runtime/Date.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/TimeZoneHold.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <locale.h>

namespace {

// 24107 days of 86400 seconds: 66 years, 17 of them leap years.
constexpr double SecondsFrom1904To1970 = 2082844800.0;

// Days from 1970-01-01 to a proleptic Gregorian date; months outside 1-12 roll over.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  // The year takes the carry before the month is reduced to 1-12: month 13 becomes January of the
  // next year, month 0 December of the year before.
  y += (m > 0 ? (m - 1) / 12 : (m - 12) / 12);
  m = ((m - 1) % 12 + 12) % 12 + 1;
  // Years are counted from March, which puts the leap day at the end, where it shifts no later
  // month.
  y -= m <= 2;
  // Rounds down for negative years too, so that `yoe` stays within 0-399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // The 153/5 term gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil. Day 59 gives era 4, `doe` 135139, `yoe` 370 and `doy` 0, which is
// 1 March 1970.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close a year that began in March, so they belong to the next calendar
  // year.
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The local zone's offset in hours at a moment, TZ read afresh unless a hold lives.
double localOffsetAt(std::time_t moment) {
  TimeZoneHold::Refresh();
  std::tm local{};
  localtime_r(&moment, &local);
  return static_cast<double>(local.tm_gmtoff) / 3600.0;
}

// Appends a value of 0 to 99 as two digits.
void appendTwoDigits(std::string& text, int value) {
  text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

// "YYYY-MM-DD" of the fields; years outside 0-9999 as printf writes them ("%04d").
std::string sqlDate(int year, int month, int day) {
  std::string text;
  // Room for a time as well, which SQLDateTime appends.
  text.reserve(19);
  if (year >= 0 && year <= 9999) {
    appendTwoDigits(text, year / 100);
    appendTwoDigits(text, year % 100);
  } else {
    text = std::to_string(year);
    // The sign counts towards the width of four: -5 becomes "-005".
    if (year < 0 && text.size() < 4) text.insert(1, 4 - text.size(), '0');
  }
  text += '-';
  appendTwoDigits(text, month);
  text += '-';
  appendTwoDigits(text, day);
  return text;
}

// Made once and kept. It takes the time category from the environment without touching the
// process's locale, and falls back to "C" if that locale cannot be loaded.
locale_t userTimeLocale() {
  static const locale_t locale = [] {
    locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    return user ? user : newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

}  // namespace

struct Date::Fields {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  double fraction = 0;
  std::int64_t days = 0;  // from 1970-01-01, for the weekday
};

Date::Date() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  utc_ = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  offset_ = localOffsetAt(now.tv_sec);
}

// The Object base is constructed anew rather than copied from `other`.
Date::Date(const Date& other) : Object(), utc_(other.utc_), offset_(other.offset_) {}

Date::Date(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // Lets mktime decide whether daylight saving time applies.
  local.tm_isdst = -1;
  tzset();
  const std::time_t moment = mktime(&local);
  utc_ = static_cast<double>(moment);
  // mktime has filled in the offset for that very moment, so this must follow the call.
  offset_ = static_cast<double>(local.tm_gmtoff) / 3600.0;
}

// The offset is set first because setFields subtracts it.
Date::Date(int year, int month, int day, int hour, int minute, int second, double gmtOffset) : offset_(gmtOffset) {
  setFields({year, month, day, hour, minute, second, 0, 0});
}

Date::Fields Date::fields() const {
  const double wall = utc_ + offset_ * 3600.0;
  // Rounding down keeps the fraction non-negative before 1970: -0.5 becomes second -1 with
  // fraction 0.5.
  const double whole = std::floor(wall);
  const auto seconds = static_cast<std::int64_t>(whole);
  Fields f;
  // Also rounds down: second -1 falls on day -1 with 86399 seconds in the day, which reads as
  // 23:59:59 on 31 December 1969.
  f.days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  const std::int64_t inDay = seconds - f.days * 86400;
  civilFromDays(f.days, f.year, f.month, f.day);
  f.hour = static_cast<int>(inDay / 3600);
  f.minute = static_cast<int>(inDay / 60 % 60);
  f.second = static_cast<int>(inDay % 60);
  f.fraction = wall - whole;
  return f;
}

void Date::setFields(const Fields& f) {
  // The day is added to the first of the month, so any day number rolls over. `f.days` is not
  // read.
  const std::int64_t days = daysFromCivil(f.year, f.month, 1) + f.day - 1;
  const double wall = static_cast<double>(days) * 86400.0 + f.hour * 3600.0 + f.minute * 60.0 + f.second + f.fraction;
  utc_ = wall - offset_ * 3600.0;
}

int Date::Year() const { return fields().year; }
int Date::Month() const { return fields().month; }
int Date::Day() const { return fields().day; }
int Date::Hour() const { return fields().hour; }
int Date::Minute() const { return fields().minute; }
int Date::Second() const { return fields().second; }

// Each setter rolls over at once, so the order of calls matters. From 31 January 2023, Month(2)
// gives 3 March and Day(1) then 1 March, while Day(1) followed by Month(2) gives 1 February.
#define GULLRAKE_DATE_SETTER(Name, member) \
  void Date::Name(int value) {             \
    Fields f = fields();                   \
    f.member = value;                      \
    setFields(f);                          \
  }
GULLRAKE_DATE_SETTER(Year, year)
GULLRAKE_DATE_SETTER(Month, month)
GULLRAKE_DATE_SETTER(Day, day)
GULLRAKE_DATE_SETTER(Hour, hour)
GULLRAKE_DATE_SETTER(Minute, minute)
GULLRAKE_DATE_SETTER(Second, second)
#undef GULLRAKE_DATE_SETTER

int Date::DayOfWeek() const {
  // 1970-01-01 was a Thursday (5).
  return static_cast<int>(((fields().days + 4) % 7 + 7) % 7) + 1;
}

int Date::DayOfYear() const {
  const Fields f = fields();
  return static_cast<int>(f.days - daysFromCivil(f.year, 1, 1)) + 1;
}

// Counts from the Sunday on or before 1 January. 2022 began on a Saturday (6), so 2 January gives
// (1 + 6) / 7 + 1 = week 2.
int Date::WeekOfYear() const {
  const Fields f = fields();
  const std::int64_t firstDay = daysFromCivil(f.year, 1, 1);
  const int firstWeekday = static_cast<int>(((firstDay + 4) % 7 + 7) % 7);  // 0 for Sunday
  return static_cast<int>((f.days - firstDay + firstWeekday) / 7) + 1;
}

// Counts wall-clock seconds, so the same moment in another offset gives another total.
double Date::TotalSeconds() const { return utc_ + offset_ * 3600.0 + SecondsFrom1904To1970; }
void Date::TotalSeconds(double seconds) { utc_ = seconds - SecondsFrom1904To1970 - offset_ * 3600.0; }

std::string Date::SQLDate() const {
  const Fields f = fields();
  return sqlDate(f.year, f.month, f.day);
}

std::string Date::SQLDateTime() const {
  const Fields f = fields();
  std::string text = sqlDate(f.year, f.month, f.day);
  text += ' ';
  appendTwoDigits(text, f.hour);
  text += ':';
  appendTwoDigits(text, f.minute);
  text += ':';
  appendTwoDigits(text, f.second);
  return text;
}

void Date::SQLDate(const std::string& text) { SQLDateTime(text); }

void Date::SQLDateTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  char separator = 0;
  const char* s = text.c_str();
  // Each %n stores how far reading got and is not counted in the result. A date alone gives 3 and
  // `used` 10, hours and minutes 6 and 16. Trailing text, even a lone ":", leaves `used` short of
  // the size and is refused.
  const int read = std::sscanf(s, "%4d-%2d-%2d%n%c%2d:%2d%n:%2d%n", &year, &month, &day, &used, &separator, &hour, &minute,
                               &used, &second, &used);
  const bool dateOnly = read == 3;
  const bool withTime = (read == 6 || read == 7) && (separator == ' ' || separator == 'T');
  if ((!dateOnly && !withTime) || static_cast<std::size_t>(used) != text.size() || month < 1 || month > 12 || day < 1 ||
      day > 31 || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
    throw UnsupportedFormatException("\"" + text + "\" is not a date in the form YYYY-MM-DD HH:MM:SS");
  // Read before being replaced: a text with only a date keeps the time of day, though the fraction
  // of a second is dropped.
  Fields f = fields();
  f = {year, month, day, dateOnly ? f.hour : hour, dateOnly ? f.minute : minute, dateOnly ? f.second : second, 0, 0};
  setFields(f);
}

namespace {

// Fills the structure from the date's own fields, since its offset need not be the local one.
// Weekday and day of the year count from 0 here. A result too long for the buffer gives an empty
// string.
std::string formatted(const Date& date, const char* pattern) {
  std::tm t{};
  t.tm_year = date.Year() - 1900;
  t.tm_mon = date.Month() - 1;
  t.tm_mday = date.Day();
  t.tm_hour = date.Hour();
  t.tm_min = date.Minute();
  t.tm_sec = date.Second();
  t.tm_wday = date.DayOfWeek() - 1;
  t.tm_yday = date.DayOfYear() - 1;
  t.tm_isdst = -1;
  char buffer[256];
  const std::size_t length = strftime_l(buffer, sizeof buffer, pattern, &t, userTimeLocale());
  return std::string(buffer, length);
}

}  // namespace

std::string Date::ShortDate() const { return formatted(*this, "%x"); }
std::string Date::ShortTime() const { return formatted(*this, "%H:%M"); }

// Offsets play no part: 12:00 at +2 equals 10:00 at 0.
int Date::Compare(const Date& other) const { return (utc_ > other.utc_) - (utc_ < other.utc_); }

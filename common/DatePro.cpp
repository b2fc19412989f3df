#include "common/DatePro.h"

#include "common/DigitScan.h"
#include "common/RegExExtensions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsFrom1904To1970 = 2082844800;

std::string padded(int value, int digits) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
  return buffer;
}

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// The offset in hours as "+hh:mm" (separator ":") or "+hhmm" (separator "").
std::string zoneText(double offset, const char* separator) {
  long minutes = std::lround(std::fabs(offset) * 60);
  return std::string(offset < 0 ? "-" : "+") + padded(static_cast<int>(minutes / 60), 2) + separator +
         padded(static_cast<int>(minutes % 60), 2);
}

[[noreturn]] void unsupported() { throw UnsupportedFormatException(); }

// The stored text holds years of four digits and zones of at most a day.
constexpr int kLastYear = 9999;
constexpr double kLongestOffset = 24;

bool storableOffset(double hours) { return std::fabs(hours) <= kLongestOffset; }

// The parts of a stamp "YYYY-MM-DD" ("T" | "t" | " ") "HH:MM" [":SS"] ["." digits] ("Z" | "z" |
// ("+" | "-") "HH:MM"), read directly; false for any other text, which the general reader takes.
struct Stamp {
  std::string date, time;
  bool west = false;
  int hours = 0, minutes = 0;
};

bool readStamp(std::string_view text, Stamp& stamp) {
  using DigitScan::Digits;
  if (!DigitScan::StampStart(text)) return false;
  std::size_t at = 16;
  if (at < text.size() && text[at] == ':') {
    if (!Digits(text, at + 1, 2)) return false;
    at += 3;
  }
  stamp.date = text.substr(0, 10);
  stamp.time = text.substr(11, at - 11);
  if (at < text.size() && text[at] == '.') {
    std::size_t digits = at + 1;
    while (Digits(text, digits, 1)) ++digits;
    if (digits == at + 1) return false;
    at = digits;
  }
  const std::string_view zone = text.substr(at);
  if (zone == "Z" || zone == "z") return true;
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2) || zone[3] != ':' ||
      !Digits(zone, 4, 2))
    return false;
  stamp.west = zone[0] == '-';
  stamp.hours = DigitScan::Number(zone, 1, 2);
  stamp.minutes = DigitScan::Number(zone, 4, 2);
  return true;
}

}  // namespace

void DatePro::AddDays(int days) { TotalSeconds(TotalSeconds() + days * kSecondsPerDay); }

void DatePro::SubtractDays(int days) { TotalSeconds(TotalSeconds() - days * kSecondsPerDay); }

int DatePro::DaysFromNow() const {
  DatePro now;
  double seconds = std::trunc(TotalSeconds() - now.TotalSeconds() + (now.GMTOffset() - GMTOffset()) * 3600);
  return static_cast<int>(std::trunc(seconds / kSecondsPerDay));
}

double DatePro::LocalGMTOffset() { return DatePro().GMTOffset(); }

std::string DatePro::ISO8601() const {
  const int year = Year();
  const double offset = GMTOffset();
  if (year < 0 || year > kLastYear || !storableOffset(offset))
    throw UnsupportedFormatException("DatePro.ISO8601: no text for the year " + std::to_string(year) + " at offset " +
                                     Str(offset));
  std::string text = SQLDateTime();
  text[10] = 'T';
  text += offset == 0 ? "Z" : zoneText(offset, ":");
  return text;
}

void DatePro::ISO8601(const std::string& written) {
  if (Stamp stamp; readStamp(written, stamp)) return setStamp(stamp.date + " " + stamp.time, stamp.west, stamp.hours, stamp.minutes);
  std::string text = Uppercase(written);
  if (text.ends_with("Z00")) text = Chop(text, 2);
  text = ReplaceAll(text, "Z", "+00:00");
  auto given = [](const std::shared_ptr<RegExMatch>& match, int group) { return match->SubExpressionStartB(group) >= 0; };
  auto part = [](const std::shared_ptr<RegExMatch>& match, int group) { return IntegerVal(match->SubExpressionString(group)); };
  if (auto dateTime = RegExExtensions::MatchWhole(
          text, R"((\d{4}-\d\d-\d\d)[T ](\d\d:\d\d(?::\d\d)?)(?:\.\d+)?([+-])(\d\d):(\d\d))")) {
    setStamp(dateTime->SubExpressionString(1) + " " + dateTime->SubExpressionString(2),
             dateTime->SubExpressionString(3) == "-", part(dateTime, 4), part(dateTime, 5));
  } else if (auto dateOnly = RegExExtensions::MatchWhole(text, R"((\d{4})(?:-(\d\d?)(?:-(\d\d?))?)?)");
             dateOnly && text.size() != 6) {
    int year = part(dateOnly, 1);
    int month = given(dateOnly, 2) ? part(dateOnly, 2) : Month();
    if (month < 1 || month > 12) unsupported();
    int day = given(dateOnly, 3) ? part(dateOnly, 3) : Day();
    if (given(dateOnly, 3) && (day < 1 || day > daysInMonth(year, month))) unsupported();
    setCalendarDate(year, month, day);
  } else {
    unsupported();
  }
}

std::string DatePro::RFC2822() const {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return std::string(days[DayOfWeek() - 1]) + ", " + std::to_string(Day()) + " " + months[Month() - 1] + " " +
         padded(Year(), 4) + " " + SQLTime() + " " + zoneText(GMTOffset(), "");
}

std::string DatePro::SQLTime() const { return padded(Hour(), 2) + ":" + padded(Minute(), 2) + ":" + padded(Second(), 2); }

void DatePro::SQLTime(const std::string& text) {
  std::vector<std::string> fields = Split(text, ":");
  if (fields.size() < 3) throw OutOfBoundsException();
  setClock(IntegerVal(fields[0]), IntegerVal(fields[1]), IntegerVal(fields[2]));
}

std::string DatePro::YMD() const { return padded(Year(), 4) + padded(Month(), 2) + padded(Day(), 2); }

void DatePro::YMD(const std::string& text) {
  Date read(IntegerVal(Mid(text, 1, 4)), IntegerVal(Mid(text, 5, 2)), IntegerVal(Mid(text, 7, 2)), Hour(), Minute(), Second(),
            GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

std::string DatePro::YMDHMS() const { return YMD() + padded(Hour(), 2) + padded(Minute(), 2) + padded(Second(), 2); }

void DatePro::YMDHMS(const std::string& text) {
  Date read(IntegerVal(Mid(text, 1, 4)), IntegerVal(Mid(text, 5, 2)), IntegerVal(Mid(text, 7, 2)), IntegerVal(Mid(text, 9, 2)),
            IntegerVal(Mid(text, 11, 2)), IntegerVal(Mid(text, 13, 2)), GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

std::string DatePro::FileTimeStamp() const {
  return padded(Year(), 4) + "-" + padded(Month(), 2) + "-" + padded(Day(), 2) + "_" + padded(Hour(), 2) + "-" +
         padded(Minute(), 2) + "-" + padded(Second(), 2);
}

double DatePro::UnixEpoch() const { return TotalSeconds() - kSecondsFrom1904To1970; }

void DatePro::UnixEpoch(double seconds) { TotalSeconds(seconds + kSecondsFrom1904To1970); }

std::string DatePro::Chop(const std::string& text, int count) {
  std::int64_t kept = Len(text) - count;
  return kept <= 0 ? "" : Left(text, kept);
}

void DatePro::setStamp(const std::string& dateTime, bool west, int hours, int minutes) {
  double offset = (hours + minutes / 60.0) * (west ? -1 : 1);
  if (minutes > 59 || !storableOffset(offset)) unsupported();
  Date read(*this);
  read.GMTOffset(offset);
  read.SQLDateTime(dateTime);
  GMTOffset(offset);
  TotalSeconds(read.TotalSeconds());
}

void DatePro::setCalendarDate(int year, int month, int day) {
  Date read(year, month, std::min(day, daysInMonth(year, month)), Hour(), Minute(), Second(), GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

void DatePro::setClock(int hour, int minute, int second) {
  Date read(Year(), Month(), Day(), hour, minute, second, GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

/*
 * Formats and parses dates on top of the inherited Date fields. The writers pad each number with
 * digits and join the pieces, while ISO 8601 is left to the iso8601 functions. The SQLTime, YMD
 * and YMDHMS readers fill a copy first and take it over through adopt, so a failure halfway
 * changes nothing. UnixEpoch converts between TotalSeconds, which counts from 1904 in the date's
 * own offset, and seconds from 1970 in GMT.
 */
#include "native/core/DateExtended.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/ISO8601.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace NativeSubclass {

namespace {

// 24107 days of 86400 seconds: 66 years of 365 days and 17 leap days.
constexpr double SecondsFrom1904To1970 = 2082844800.0;

// Pads with zeros to at least count characters and never cuts: 7 with count 2 gives "07", 12345
// with count 4 stays "12345".
std::string digits(int value, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", count, value);
  return text;
}

// "+" or "-", then the hours and minutes of the offset.
std::string zone(double offset, const char* between) {
  // Rounds to whole minutes without the sign, which is written separately: -3.5 gives 210, then
  // "-03" and "30".
  const long minutes = std::lround(std::fabs(offset) * 60.0);
  return std::string(offset < 0 ? "-" : "+") + digits(static_cast<int>(minutes / 60), 2) + between +
         digits(static_cast<int>(minutes % 60), 2);
}

}  // namespace

// TotalSeconds includes the offset, so it is set last and has the final word over whatever setting
// the offset does to it.
void DateExtended::adopt(const Date& result) {
  GMTOffset(result.GMTOffset());
  TotalSeconds(result.TotalSeconds());
}

std::string DateExtended::ISO8601() const { return iso8601::Text(*this, "DateExtended.ISO8601"); }

// "Z00" is the long form of "Z".
void DateExtended::ISO8601(const std::string& text) {
  iso8601::Read(text.ends_with("Z00") ? Chop(text, 2) : text, *this);
}

std::string DateExtended::Chop(const std::string& text, std::int64_t count) {
  // When the length equals count the result is empty as well.
  return Len(text) > count ? Left(text, Len(text) - count) : std::string();
}

std::string DateExtended::RFC2822() const {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // DayOfWeek and Month count from 1, the arrays from 0. The day of the month is not padded.
  return std::string(days[DayOfWeek() - 1]) + ", " + std::to_string(Day()) + " " + months[Month() - 1] + " " +
         digits(Year(), 4) + " " + SQLTime() + " " + zone(GMTOffset(), "");
}

std::string DateExtended::SQLTime() const {
  return digits(Hour(), 2) + ":" + digits(Minute(), 2) + ":" + digits(Second(), 2);
}

void DateExtended::SQLTime(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ":");
  // Parts after the third are ignored.
  if (parts.size() < 3) throw OutOfBoundsException("\"" + text + "\" is not a time in the form HH:MM:SS");
  Date work(*this);
  work.Hour(IntegerVal(parts[0]));
  work.Minute(IntegerVal(parts[1]));
  work.Second(IntegerVal(parts[2]));
  adopt(work);
}

std::string DateExtended::YMD() const { return digits(Year(), 4) + digits(Month(), 2) + digits(Day(), 2); }

void DateExtended::YMD(const std::string& text) {
  Date work(*this);
  // Mid counts from 1: "20170305" gives 2017, 03 and 05.
  work.Year(IntegerVal(Mid(text, 1, 4)));
  work.Month(IntegerVal(Mid(text, 5, 2)));
  work.Day(IntegerVal(Mid(text, 7, 2)));
  adopt(work);
}

std::string DateExtended::YMDHMS() const {
  return YMD() + digits(Hour(), 2) + digits(Minute(), 2) + digits(Second(), 2);
}

void DateExtended::YMDHMS(const std::string& text) {
  Date work(*this);
  work.Year(IntegerVal(Mid(text, 1, 4)));
  work.Month(IntegerVal(Mid(text, 5, 2)));
  work.Day(IntegerVal(Mid(text, 7, 2)));
  work.Hour(IntegerVal(Mid(text, 9, 2)));
  work.Minute(IntegerVal(Mid(text, 11, 2)));
  work.Second(IntegerVal(Mid(text, 13, 2)));
  adopt(work);
}

std::string DateExtended::FileTimeStamp() const {
  return digits(Year(), 4) + "-" + digits(Month(), 2) + "-" + digits(Day(), 2) + "_" + digits(Hour(), 2) + "-" +
         digits(Minute(), 2) + "-" + digits(Second(), 2);
}

// At offset 1, a TotalSeconds of 2082848400 loses 3600 and then 2082844800, which gives 0.
double DateExtended::UnixEpoch() const { return TotalSeconds() - GMTOffset() * 3600.0 - SecondsFrom1904To1970; }

// The reverse sum; the offset stays and only the moment moves.
void DateExtended::UnixEpoch(double seconds) { TotalSeconds(seconds + SecondsFrom1904To1970 + GMTOffset() * 3600.0); }

}  // namespace NativeSubclass

#include "native/core/DateExtended.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace NativeSubclass {

namespace {

constexpr double SecondsFrom1904To1970 = 2082844800.0;

// The ISO 8601 text holds years of four digits and offsets of at most a day, as DatePro's does:
// what it writes beyond them its own reader could not take back.
constexpr int LastYear = 9999;
constexpr double LongestOffset = 24;

std::string digits(int value, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", count, value);
  return text;
}

// "+" or "-", then the hours and minutes of the offset.
std::string zone(double offset, const char* between) {
  const long minutes = std::lround(std::fabs(offset) * 60.0);
  return std::string(offset < 0 ? "-" : "+") + digits(static_cast<int>(minutes / 60), 2) + between +
         digits(static_cast<int>(minutes % 60), 2);
}

bool isDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Reads the zone at the end of `text` (+HH:MM or +HHMM, either sign) into hours east of GMT and
// gives the number of characters it takes.
double readZone(const std::string& text, std::size_t& length) {
  const bool colon = text.size() >= 6 && text[text.size() - 3] == ':';
  length = colon ? 6 : 5;
  if (text.size() < length) throw UnsupportedFormatException();
  const std::size_t start = text.size() - length;
  const char sign = text[start];
  const std::size_t minutesAt = start + (colon ? 4 : 3);
  if ((sign != '+' && sign != '-') || !isDigits(text, start + 1, 2) || !isDigits(text, minutesAt, 2))
    throw UnsupportedFormatException();
  const int hours = std::atoi(text.substr(start + 1, 2).c_str());
  const int minutes = std::atoi(text.substr(minutesAt, 2).c_str());
  if (minutes >= 60 || hours + minutes / 60.0 > LongestOffset) throw UnsupportedFormatException();
  return (sign == '-' ? -1.0 : 1.0) * (hours + minutes / 60.0);
}

}  // namespace

std::string DateExtended::Chop(const std::string& text, std::int64_t count) {
  return Len(text) > count ? Left(text, Len(text) - count) : std::string();
}

void DateExtended::adopt(const Date& result) {
  GMTOffset(result.GMTOffset());
  TotalSeconds(result.TotalSeconds());
}

std::string DateExtended::ISO8601() const {
  if (Year() < 0 || Year() > LastYear || std::fabs(GMTOffset()) > LongestOffset)
    throw UnsupportedFormatException("DateExtended.ISO8601: no text for the year " + std::to_string(Year()) +
                                     " at offset " + std::to_string(GMTOffset()));
  return Replace(SQLDateTime(), " ", "T") + (GMTOffset() == 0 ? std::string("Z") : zone(GMTOffset(), ":"));
}

void DateExtended::ISO8601(const std::string& value) {
  std::string text = ReplaceAll(Uppercase(value), "Z", "+00:00");
  Date work(*this);
  const std::int64_t length = Len(text);
  const bool hasTime = InStrB(text, "T") > 0 || InStrB(text, " ") > 0;
  if (!hasTime && length == 4) {
    work.Year(IntegerVal(text));
  } else if (!hasTime && length == 7) {
    work.Year(IntegerVal(Left(text, 4)));
    work.Month(IntegerVal(Right(text, 2)));
  } else if (!hasTime && length >= 8 && length <= 10) {
    const std::vector<std::string> parts = Split(text, "-");
    const auto part = [&](std::size_t i) { return i < parts.size() ? IntegerVal(parts[i]) : 0; };
    work.Year(part(0));
    work.Month(part(1));
    work.Day(part(2));
  } else if (hasTime) {
    text = ReplaceAll(text, "T", " ");
    std::size_t zoneLength = 0;
    work.GMTOffset(readZone(text, zoneLength));
    text = Chop(text, static_cast<std::int64_t>(zoneLength));
    const std::int64_t fraction = InStrB(text, ".");
    if (fraction > 0) text = text.substr(0, static_cast<std::size_t>(fraction - 1));
    work.SQLDateTime(text);
  } else {
    throw UnsupportedFormatException();
  }
  adopt(work);
}

std::string DateExtended::RFC2822() const {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return std::string(days[DayOfWeek() - 1]) + ", " + std::to_string(Day()) + " " + months[Month() - 1] + " " +
         digits(Year(), 4) + " " + SQLTime() + " " + zone(GMTOffset(), "");
}

std::string DateExtended::SQLTime() const {
  return digits(Hour(), 2) + ":" + digits(Minute(), 2) + ":" + digits(Second(), 2);
}

void DateExtended::SQLTime(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ":");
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

double DateExtended::UnixEpoch() const { return TotalSeconds() - GMTOffset() * 3600.0 - SecondsFrom1904To1970; }

void DateExtended::UnixEpoch(double seconds) { TotalSeconds(seconds + SecondsFrom1904To1970 + GMTOffset() * 3600.0); }

}  // namespace NativeSubclass

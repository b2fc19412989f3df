/*
 * Converts a date to and from its text forms and shifts it by whole days. The state is the seconds
 * count and the offset inherited from Date; the count follows the wall clock of that offset, so
 * comparing two dates must allow for both offsets. Setters for calendar or clock fields build a
 * temporary Date from the new fields and the kept ones, then copy back only its seconds, so a
 * throw during parsing changes nothing.
 */
#include "common/DatePro.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/ISO8601.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

constexpr double kSecondsPerDay = 86400;
// 66 years with 17 leap days: 24107 days of 86400 seconds.
constexpr double kSecondsFrom1904To1970 = 2082844800;

// The offset in hours as "+hh:mm" (separator ":") or "+hhmm" (separator "").
std::string zoneText(double offset, const char* separator) {
  // Rounding to whole minutes first keeps the two parts consistent: 5.5 gives 330, hence 05 and
  // 30. The sign comes from the offset itself, since -0.5 has zero whole hours.
  long minutes = std::lround(std::fabs(offset) * 60);
  return std::string(offset < 0 ? "-" : "+") + iso8601::Padded(static_cast<int>(minutes / 60), 2) + separator +
         iso8601::Padded(static_cast<int>(minutes % 60), 2);
}

}  // namespace

void DatePro::AddDays(int days) { TotalSeconds(TotalSeconds() + days * kSecondsPerDay); }

void DatePro::SubtractDays(int days) { TotalSeconds(TotalSeconds() - days * kSecondsPerDay); }

int DatePro::DaysFromNow() const {
  DatePro now;
  // At equal wall-clock times, a date at +2 seen from offset 0 gives -7200, as it lies two hours
  // earlier.
  double seconds = std::trunc(TotalSeconds() - now.TotalSeconds() + (now.GMTOffset() - GMTOffset()) * 3600);
  return static_cast<int>(std::trunc(seconds / kSecondsPerDay));
}

double DatePro::LocalGMTOffset() { return DatePro().GMTOffset(); }

std::string DatePro::ISO8601() const { return iso8601::Text(*this, "DatePro.ISO8601"); }

// "Z00" is the long form of "Z".
void DatePro::ISO8601(const std::string& text) { iso8601::Read(text.ends_with("Z00") ? Chop(text, 2) : text, *this); }

std::string DatePro::Chop(const std::string& text, int count) {
  // Signed arithmetic, so a count beyond the length goes negative instead of wrapping.
  const std::int64_t kept = Len(text) - count;
  return kept <= 0 ? "" : Left(text, kept);
}

std::string DatePro::RFC2822() const {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // DayOfWeek counts from 1 for Sunday, hence the shift into the table.
  return std::string(days[DayOfWeek() - 1]) + ", " + std::to_string(Day()) + " " + months[Month() - 1] + " " +
         iso8601::Padded(Year(), 4) + " " + SQLTime() + " " + zoneText(GMTOffset(), "");
}

std::string DatePro::SQLTime() const { return iso8601::Padded(Hour(), 2) + ":" + iso8601::Padded(Minute(), 2) + ":" + iso8601::Padded(Second(), 2); }

void DatePro::SQLTime(const std::string& text) {
  std::vector<std::string> fields = Split(text, ":");
  if (fields.size() < 3) throw OutOfBoundsException();
  setClock(IntegerVal(fields[0]), IntegerVal(fields[1]), IntegerVal(fields[2]));
}

std::string DatePro::YMD() const { return iso8601::Padded(Year(), 4) + iso8601::Padded(Month(), 2) + iso8601::Padded(Day(), 2); }

void DatePro::YMD(const std::string& text) {
  Date read(IntegerVal(Mid(text, 1, 4)), IntegerVal(Mid(text, 5, 2)), IntegerVal(Mid(text, 7, 2)), Hour(), Minute(), Second(),
            GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

std::string DatePro::YMDHMS() const { return YMD() + iso8601::Padded(Hour(), 2) + iso8601::Padded(Minute(), 2) + iso8601::Padded(Second(), 2); }

void DatePro::YMDHMS(const std::string& text) {
  // Eight digits alone set midnight, as the absent clock positions read as 0.
  Date read(IntegerVal(Mid(text, 1, 4)), IntegerVal(Mid(text, 5, 2)), IntegerVal(Mid(text, 7, 2)), IntegerVal(Mid(text, 9, 2)),
            IntegerVal(Mid(text, 11, 2)), IntegerVal(Mid(text, 13, 2)), GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

std::string DatePro::FileTimeStamp() const {
  return iso8601::Padded(Year(), 4) + "-" + iso8601::Padded(Month(), 2) + "-" + iso8601::Padded(Day(), 2) + "_" + iso8601::Padded(Hour(), 2) + "-" +
         iso8601::Padded(Minute(), 2) + "-" + iso8601::Padded(Second(), 2);
}

double DatePro::UnixEpoch() const { return TotalSeconds() - kSecondsFrom1904To1970; }

void DatePro::UnixEpoch(double seconds) { TotalSeconds(seconds + kSecondsFrom1904To1970); }

void DatePro::setCalendarDate(int year, int month, int day) {
  // The clamp keeps the date in its month: 29 February moved to 2017 becomes the 28th.
  Date read(year, month, std::min(day, iso8601::DaysInMonth(year, month)), Hour(), Minute(), Second(), GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

void DatePro::setClock(int hour, int minute, int second) {
  Date read(Year(), Month(), Day(), hour, minute, second, GMTOffset());
  TotalSeconds(read.TotalSeconds());
}

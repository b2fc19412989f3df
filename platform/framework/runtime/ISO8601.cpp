/*
 * Writes a date as ISO 8601 text and reads it back, either as a date with time and zone or as a
 * date alone. Read tries the two forms in turn: a reader answers false when the text has another
 * shape, and raises UnsupportedFormatException when the shape fits but a value is out of range.
 * Both readers change the caller's date only in their last steps, so a refused text leaves it
 * alone.
 */
#include "platform/framework/runtime/ISO8601.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace iso8601 {

// The width is a minimum: 7 in two digits is "07", while 123 stays "123".
std::string Padded(int value, int width) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month indexes the table, so callers must have checked that it is 1 to 12.
  return month == 2 && leap ? 29 : days[month - 1];
}

namespace {

// The text holds years of four digits and offsets of at most a day.
constexpr int kLastYear = 9999;
constexpr double kLongestOffset = 24;

// False when the range runs past the end, so callers can probe without checking the length first.
bool digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                     text.begin() + static_cast<std::ptrdiff_t>(at + count), ascii::isDigit);
}

// Expects digits() to have accepted the same range; it checks nothing itself.
int number(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

bool is(char c, char capital) { return c == capital || c == capital - 'A' + 'a'; }

[[noreturn]] void unsupported() { throw UnsupportedFormatException(); }

// "YYYY-MM-DD" ("T" | " ") "HH:MM" [":SS"] ["." digits] zone; false for any other text.
bool readDateTime(std::string_view text, Date& date) {
  // The length is tested before the single characters are read at fixed places up to 13.
  if (!(digits(text, 0, 4) && text.size() >= 16 && text[4] == '-' && digits(text, 5, 2) && text[7] == '-' &&
        digits(text, 8, 2) && (is(text[10], 'T') || text[10] == ' ') && digits(text, 11, 2) && text[13] == ':' &&
        digits(text, 14, 2)))
    return false;
  std::size_t at = 16;
  if (at < text.size() && text[at] == ':') {
    if (!digits(text, at + 1, 2)) return false;
    at += 3;
  }
  // Rebuilt with a blank for the "T" and without the fraction; seconds are present only if the
  // text gave them.
  const std::string dateTime = std::string(text.substr(0, 10)) + " " + std::string(text.substr(11, at - 11));
  if (at < text.size() && text[at] == '.') {
    std::size_t end = at + 1;
    while (digits(text, end, 1)) ++end;
    if (end == at + 1) return false;
    at = end;
  }
  // The zone must be all that remains, so a time without one, or with text after it, is refused.
  const std::string_view zone = text.substr(at);
  double offset = 0;
  if (!(zone.size() == 1 && is(zone[0], 'Z'))) {
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !digits(zone, 1, 2) || zone[3] != ':' ||
        !digits(zone, 4, 2))
      return false;
    const int minutes = number(zone, 4, 2);
    // The sign covers hours and minutes together: "-05:30" is -(5 + 0.5) = -5.5.
    offset = (number(zone, 1, 2) + minutes / 60.0) * (zone[0] == '-' ? -1 : 1);
    // 24:00 still passes; 24:01 does not.
    if (minutes > 59 || std::fabs(offset) > kLongestOffset) unsupported();
  }
  // Filled in on a copy, so an exception while the text is taken in leaves `date` unchanged.
  Date read(date);
  read.GMTOffset(offset);
  read.SQLDateTime(dateTime);
  date.GMTOffset(offset);
  date.TotalSeconds(read.TotalSeconds());
  return true;
}

// YYYY, YYYY-MM or YYYY-M-D with a month and day of one or two digits; false for any other text.
bool readDateOnly(std::string_view text, Date& date) {
  if (!digits(text, 0, 4)) return false;
  std::size_t at = 4;
  // The digits of the field after a "-" at `at`: their count, 0 when there is none.
  auto field = [&](int& value) {
    if (at >= text.size() || text[at] != '-') return false;
    // Two digits are preferred to one, so "-12" is read as 12 and not as 1 with a digit left over.
    const std::size_t count = digits(text, at + 1, 2) ? 2 : digits(text, at + 1, 1) ? 1 : 0;
    if (count == 0) return false;
    value = number(text, at + 1, count);
    at += 1 + count;
    return true;
  };
  const int year = number(text, 0, 4);
  int month = date.Month(), day = date.Day();
  // A year and month alone have two digits for the month.
  if (text.size() == 6) return false;
  if (at < text.size() && !field(month)) return false;
  const bool dayGiven = at < text.size();
  if (dayGiven && !field(day)) return false;
  if (at != text.size()) return false;
  // Must come before DaysInMonth, which uses the month as an index.
  if (month < 1 || month > 12) unsupported();
  if (dayGiven && (day < 1 || day > DaysInMonth(year, month))) unsupported();
  // On a 31st, "2024-02" keeps the day as min(31, 29) = 29.
  const Date read(year, month, std::min(day, DaysInMonth(year, month)), date.Hour(), date.Minute(), date.Second(),
                  date.GMTOffset());
  date.TotalSeconds(read.TotalSeconds());
  return true;
}

}  // namespace

std::string Text(const Date& date, const std::string& member) {
  const int year = date.Year();
  const double offset = date.GMTOffset();
  // Four-digit years also keep the separator at position 10, which is overwritten below.
  if (year < 0 || year > kLastYear || std::fabs(offset) > kLongestOffset)
    throw UnsupportedFormatException(member + ": no text for the year " + std::to_string(year) + " at offset " +
                                     Str(offset));
  std::string text = date.SQLDateTime();
  text[10] = 'T';
  if (offset == 0) return text + "Z";
  // Rounded as whole minutes before the split, so 5.999 hours becomes 360 minutes and "06:00", not
  // "05:60".
  const long minutes = std::lround(std::fabs(offset) * 60);
  return text + (offset < 0 ? "-" : "+") + Padded(static_cast<int>(minutes / 60), 2) + ":" +
         Padded(static_cast<int>(minutes % 60), 2);
}

void Read(const std::string& text, Date& date) {
  if (!readDateTime(text, date) && !readDateOnly(text, date)) unsupported();
}

}  // namespace iso8601

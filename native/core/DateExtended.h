// A date with fixed text forms: ISO 8601, RFC 2822, SQL time of day, compact year-month-day
// (and hour-minute-second), a stamp for file names, and POSIX time. The forms read and write the
// fields in the date's own GMT offset. A setter that raises leaves the date as it was.
#pragma once

#include "platform/framework/runtime/Date.h"

#include <cstdint>
#include <string>

namespace NativeSubclass {

class DateExtended : public Date {
 public:
  using Date::Date;
  explicit DateExtended(const Date& other) : Date(other) {}

  // YYYY-MM-DDTHH:MM:SS and the zone: "Z" at offset 0, else +HH:MM or -HH:MM. A year outside 0 to
  // 9999 or an offset beyond 24 hours has no such text: UnsupportedFormatException.
  std::string ISO8601() const;
  // The forms of iso8601::Read: a year (YYYY), a year and month (YYYY-MM) or a date (YYYY-M-D)
  // sets only those fields; a date and time (T or a blank between, fractions of a second ignored)
  // sets the moment, with the zone given as Z, +HH:MM or -HH:MM of at most 24 hours. Other texts
  // raise UnsupportedFormatException.
  void ISO8601(const std::string& text);
  // For example "Sun, 5 Mar 2017 14:07:09 +0100".
  std::string RFC2822() const;
  // HH:MM:SS.
  std::string SQLTime() const;
  // Hour, minute and second separated by ":"; fewer than three parts raise OutOfBoundsException.
  void SQLTime(const std::string& text);
  // YYYYMMDD, and YYYYMMDDHHMMSS; written by those positions, missing ones read as 0. These readers,
  // ISO8601's and SQLTime's raise UnsupportedFormatException, changing nothing, for a number beyond
  // the integer range.
  std::string YMD() const;
  void YMD(const std::string& text);
  std::string YMDHMS() const;
  void YMDHMS(const std::string& text);
  // YYYY-MM-DD_HH-MM-SS.
  std::string FileTimeStamp() const;
  // Seconds since 1970-01-01 00:00:00 GMT, whatever the date's offset.
  double UnixEpoch() const;
  void UnixEpoch(double seconds);

 private:
  // `text` without its last `count` characters; the empty text when `count` is at least its length.
  static std::string Chop(const std::string& text, std::int64_t count);
  // Takes the moment and offset of a date worked on in place of this one.
  void adopt(const Date& result);
};

}  // namespace NativeSubclass

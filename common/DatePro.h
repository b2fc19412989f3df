// The program's date: the framework's Date with the text forms it is written and read in, whole-day
// arithmetic and the localized names of its month and weekday. Setters that change the calendar
// date set year, month and day in one step, so a day that the new month lacks never rolls over;
// a kept day beyond the new month's end becomes its last day.
#pragma once

#include "platform/framework/runtime/Date.h"

#include <string>

class DatePro : public Date {
 public:
  using Date::Date;
  DatePro() = default;
  DatePro(const Date& other) : Date(other) {}

  // The language code of the name getters; "default" is the user's current language.
  std::string Localisation = "default";

  void AddDays(int days);
  void SubtractDays(int days);
  // Whole days from now to this date, truncated toward zero.
  int DaysFromNow() const;
  // The machine's offset from UTC in hours, in force now.
  static double LocalGMTOffset();

  // YYYY-MM-DDTHH:MM:SS and "Z" or the offset as +hh:mm; UnsupportedFormatException for a year
  // outside 0 to 9999 or an offset beyond 24 hours, which the reader refuses too. The reader also
  // takes a space for "T", lower case, "Z00", fractional seconds (dropped) and the date-only forms
  // YYYY, YYYY-MM and YYYY-M-D, which keep the time and offset; it raises
  // UnsupportedFormatException for anything else and then leaves the date unchanged.
  std::string ISO8601() const;
  void ISO8601(const std::string& text);
  // "Mon, 1 May 2017 09:04:05 +0200", English names.
  std::string RFC2822() const;
  // HH:MM:SS; the reader raises OutOfBoundsException, changing nothing, for fewer than three fields.
  std::string SQLTime() const;
  void SQLTime(const std::string& text);
  // YYYYMMDD and YYYYMMDDHHMMSS; missing positions read as 0. The readers of these and of SQLTime
  // raise UnsupportedFormatException, changing nothing, for a number beyond the integer range.
  std::string YMD() const;
  void YMD(const std::string& text);
  std::string YMDHMS() const;
  void YMDHMS(const std::string& text);
  // YYYY-MM-DD_HH-MM-SS.
  std::string FileTimeStamp() const;
  double UnixEpoch() const;
  void UnixEpoch(double seconds);

  // Names looked up as "TimesAndDates.<constant>" in Localisation. The month setters accept the
  // name in the user's language or in English, ignoring case; an unknown name changes nothing.
  std::string ShortMonth() const;
  void ShortMonth(const std::string& name);
  std::string LongMonth() const;
  void LongMonth(const std::string& name);
  std::string ShortDayOfWeek() const;
  std::string LongDayOfWeek() const;
  // "5 Jan 2017"; the reader takes "day month year", "month year" or "year" and ignores other shapes.
  std::string AbbreviatedDate() const;
  void AbbreviatedDate(const std::string& text);
  // "Thu, 05 Jan 2017"; the reader raises OutOfBoundsException, changing nothing, when the part
  // after ", " has fewer than three words.
  std::string MediumDate() const;
  void MediumDate(const std::string& text);

 private:
  // `text` without its last `count` characters; the empty text when `count` is at least its length.
  static std::string Chop(const std::string& text, int count);
  // Year, month and day together, the time and offset kept; a day past the month's end is its last.
  void setCalendarDate(int year, int month, int day);
  void setClock(int hour, int minute, int second);
  // 1 to 12 for a month name in the user's language or else in English, 0 when neither holds it.
  static int monthNumber(const std::string& name, bool shortNames);
};

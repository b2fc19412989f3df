// The date text the program stores: YYYY-MM-DDTHH:MM:SS, then "Z" at offset 0 or the offset as
// +hh:mm or -hh:mm. The one writer and reader of it.
#pragma once

#include "platform/framework/runtime/Date.h"

#include <string>

namespace iso8601 {

// The date's text in its own offset; UnsupportedFormatException, naming `member`, for a year
// outside 0 to 9999 or an offset beyond 24 hours, which Read refuses too.
std::string Text(const Date& date, const std::string& member);

// Reads a date and time "YYYY-MM-DD" ("T" or a space) "HH:MM" [":SS"] ["." digits] and the zone
// ("Z" or +hh:mm / -hh:mm of at most 24 hours), letters in either case, fractions of a second
// dropped, into the moment and offset it names; or a date alone, YYYY, YYYY-MM or YYYY-M-D (a
// month and day of one or two digits), which sets only the fields it names and keeps the time
// and offset (a kept day beyond the month's end becomes its last day). Anything else raises
// UnsupportedFormatException and leaves the date unchanged.
void Read(const std::string& text, Date& date);

// The calendar's fields as the text writes them: `value` in at least `width` digits, zeros before.
std::string Padded(int value, int width);
// The days of `month` (1 to 12) of `year` in the Gregorian calendar.
int DaysInMonth(int year, int month);

}  // namespace iso8601

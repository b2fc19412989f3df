// The platform's calendar unit flags, as callers of the calendar wrappers pass them.
#pragma once

#include <cstdint>

namespace foundation_test {

enum CalendarUnit : std::uint32_t {
  era = 2,
  year = 4,
  month = 8,
  day = 16,
  hour = 32,
  minute = 64,
  second = 128,
  weekday = 512,
  weekdayOrdinal = 1024,
  quarter = 2048,
  weekOfMonth = 4096,
  weekOfYear = 8192,
  yearForWeekOfYear = 16384,
};

}  // namespace foundation_test

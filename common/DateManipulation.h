// Dates of feed items and the day window of the history.
#pragma once

#include "common/DatePro.h"

#include <string>

namespace DateManipulation {

// Reads the date of a feed item (RFC 822 texts such as "Mon, 01 May 2017 09:04:05 +0200", also
// with named zones (North America's "ET" or "PT" in standard or daylight time by the date), "Etc/"
// zones or GMT with an offset ("GMT-01:01"), without zone (UTC) or without time (midnight);
// asctime texts with the year after the time or after the zone; stamps such as
// "2004-07-08 23:56:58.0"; W3C dates down to the year; any white space between the words) into
// `result`. False, with `result` untouched, for a text that holds no recognisable date, or whose
// time or zone cannot be read whole (an unknown zone, a numeric one beyond a day, words after the
// zone).
bool ParseDateAndTime(const std::string& text, DatePro& result);
// Whether the date lies after today's local midnight less `days` days, counting in days rounded
// to the nearest whole day.
bool isWithinDays(const Date& date, int days);

}  // namespace DateManipulation

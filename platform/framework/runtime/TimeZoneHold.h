// While a hold lives, new dates take the local time zone as it was read when the first hold was
// made: a batch of dates reads the zone (TZ and the system's zone file) once instead of once each.
#pragma once

class TimeZoneHold {
 public:
  // Reads the zone afresh unless a hold lives already.
  TimeZoneHold();
  ~TimeZoneHold();
  TimeZoneHold(const TimeZoneHold&) = delete;
  TimeZoneHold& operator=(const TimeZoneHold&) = delete;

  // Reads the zone afresh unless a hold lives.
  static void Refresh();
};

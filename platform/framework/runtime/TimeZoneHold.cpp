/*
 * Counts the live holds in one shared counter and calls tzset only while it is zero.
 */
#include "platform/framework/runtime/TimeZoneHold.h"

#include <ctime>

namespace {

int holds = 0;

}  // namespace

TimeZoneHold::TimeZoneHold() {
  // Must precede the increment, or the first hold would skip its own read.
  Refresh();
  ++holds;
}

TimeZoneHold::~TimeZoneHold() { --holds; }

void TimeZoneHold::Refresh() {
  if (holds == 0) tzset();
}

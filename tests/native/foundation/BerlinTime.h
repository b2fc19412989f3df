// Pins local time to Europe/Berlin for the C library (TZ) and for GNUstep, which takes its zone from
// the "Local Time Zone" default, GNUSTEP_TZ as the process started and /etc/timezone before TZ; and
// adds the methods GNUstep lacks.
#pragma once

#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSTimeZone.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace foundation_test {

// 2024-07-01 12:00 and 2024-01-15 08:30 in Berlin, in seconds since 1970.
constexpr double berlinSummerNoon = 1719828000;
constexpr double berlinWinterMorning = 1705303800;

class BerlinTime : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    ::id zone = objc::send<::id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), objc::string("Europe/Berlin"),
                                                                 objc::string("Local Time Zone"));
    objc::send<void, "registerDefaults:">(objc::send<::id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()), zone);
    Cocoa::NSTimeZone::ResetSystemTimeZone();
    Cocoa::RegisterFoundationWrappers();
  }

  objc::AutoreleasePool pool_;
};

}  // namespace foundation_test

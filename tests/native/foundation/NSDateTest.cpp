/*
 * Checks that dates keep their moment as they pass between the framework's Date, NSDate and text,
 * and that they compare and measure correctly. Most tests are tables of a date and its expected
 * seconds since 1970. Local readings rely on the zone of the BerlinTime fixture, one hour ahead of
 * UTC in winter and two in summer.
 */
#include "native/foundation/NSDate.h"

#include "BerlinTime.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSObjectFromVariant.h"
#include "platform/objc/NativeException.h"
#include "platform/objc/Strings.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

using Cocoa::NSDate;

using foundation_test::berlinSummerNoon;
using foundation_test::BerlinTime;

TEST_F(BerlinTime, FrameworkDatesCrossAsTheirMoment) {
  struct Case {
    const char* what;
    std::shared_ptr<Date> date;
    double since1970;
    double offset;
  };
  // The offset is the one expected after the return trip, which is the local one for that day.
  // 5:00 at five hours behind UTC is 10:00 UTC, the same moment as local noon in the first case,
  // and comes back with offset 2 instead of -5.
  const Case cases[] = {
      {"summer, local", std::make_shared<Date>(2024, 7, 1, 12, 0, 0), 1719828000, 2},
      {"winter, local", std::make_shared<Date>(2024, 1, 15, 8, 30, 0), 1705303800, 1},
      {"in another offset", std::make_shared<Date>(2024, 7, 1, 5, 0, 0, -5.0), 1719828000, 2},
      {"before 1970", std::make_shared<Date>(1969, 12, 31, 23, 0, 0, 0.0), -3600, 1},
  };
  for (const Case& c : cases) {
    NSDate date(c.date);
    EXPECT_EQ(date.TimeIntervalSince1970(), c.since1970) << c.what;
    const auto back = date.VariantValue().DateValue();
    ASSERT_NE(back, nullptr) << c.what;
    EXPECT_EQ(back->Compare(*c.date), 0) << c.what;
    EXPECT_EQ(back->GMTOffset(), c.offset) << c.what;
  }
  const auto viaFactory = std::dynamic_pointer_cast<NSDate>(Cocoa::NSObjectFromVariant(Variant(cases[0].date)));
  ASSERT_NE(viaFactory, nullptr);
  EXPECT_EQ(viaFactory->TimeIntervalSince1970(), 1719828000);
  // Zero seconds is midnight UTC, which reads as 01:00 in local winter time.
  EXPECT_EQ(NSDate::DateSince1970(0)->DateValue()->SQLDateTime(), "1970-01-01 01:00:00");
  // A null framework date throws, but a wrapper without a native date reads as the start of 1970.
  EXPECT_THROW(NSDate(std::shared_ptr<Date>()), NilObjectException);
  EXPECT_EQ(NSDate(nullptr, false).DateValue()->SQLDateTime(), "1970-01-01 01:00:00");
}

TEST_F(BerlinTime, ANewDateIsNow) {
  // std::time gives whole seconds and the clock moves on between the two calls, hence the
  // tolerance of 2.
  const double now = static_cast<double>(std::time(nullptr));
  EXPECT_NEAR(NSDate().TimeIntervalSince1970(), now, 2);
}

TEST_F(BerlinTime, ConstructorsAndFactoriesMakeTheirMoments) {
  const double now = static_cast<double>(std::time(nullptr));
  const auto base = NSDate::DateSince1970(1000);
  struct Case {
    const char* what;
    std::shared_ptr<NSDate> date;
    double since1970;
    double tolerance;
  };
  // Entries based on the clock get a tolerance of 2 seconds; the others must match exactly. The
  // reference date is the start of 2001 in UTC, 978307200 seconds after 1970, and adding -3600 to
  // base gives 1000 - 3600 = -2600.
  const Case cases[] = {
      {"from now", std::make_shared<NSDate>(60.0), now + 60, 2},
      {"after a date", std::make_shared<NSDate>(30.0, base), 1030, 0},
      {"now", NSDate::Now(), now, 2},
      {"since 1970", NSDate::DateSince1970(5), 5, 0},
      {"since now", NSDate::DateSinceNow(-60), now - 60, 2},
      {"since the reference date", NSDate::DateSinceReference(0), 978307200, 0},
      {"since a date", NSDate::DateSince(10, base), 1010, 0},
      {"distant future", NSDate::DistantFuture(), 64092297600, 0},
      {"distant past", NSDate::DistantPast(), -62135510400, 0},
      {"added interval", base->AddTimeInterval(-3600), -2600, 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.date, nullptr) << c.what;
    EXPECT_NEAR(c.date->TimeIntervalSince1970(), c.since1970, c.tolerance) << c.what;
  }
  // GNUstep answers nil for an interval after no date.
  EXPECT_EQ(NSDate(30.0, nullptr).Id(), nullptr);
  EXPECT_EQ(NSDate::DateSince(10, nullptr), nullptr);
}

TEST_F(BerlinTime, DatesCompareAndMeasureAgainstEachOther) {
  const auto noon = NSDate::DateSince1970(berlinSummerNoon);
  const auto sameMoment = NSDate::DateSince1970(berlinSummerNoon);
  const auto hourLater = noon->AddTimeInterval(3600);
  const auto hourEarlier = noon->AddTimeInterval(-3600);
  // nullptr where either date may be answered.
  struct Case {
    const char* what;
    std::shared_ptr<NSDate> other;
    std::int64_t order;
    bool equal;
    double interval;
    std::shared_ptr<NSDate> earlier;
    std::shared_ptr<NSDate> later;
  };
  // Order and interval are seen from noon: a date one hour later gives -1 and 3600 seconds less
  // than zero, since the interval is noon minus the other date.
  const Case cases[] = {
      {"an hour later", hourLater, -1, false, -3600, noon, hourLater},
      {"an hour earlier", hourEarlier, 1, false, 3600, hourEarlier, noon},
      {"the same moment", sameMoment, 0, true, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(noon->Compare(c.other), c.order) << c.what;
    EXPECT_EQ(noon->IsEqual(c.other), c.equal) << c.what;
    EXPECT_EQ(noon->TimeInterval(c.other), c.interval) << c.what;
    // Comparing the shared pointers demands that the very wrapper passed in comes back, not a new
    // one for the same moment. For equal moments either of the two is accepted.
    for (const auto& [picked, expected] :
         {std::pair{noon->Earlier(c.other), c.earlier}, std::pair{noon->later(c.other), c.later}}) {
      if (expected)
        EXPECT_EQ(picked, expected) << c.what;
      else
        EXPECT_TRUE(picked == noon || picked == c.other) << c.what;
    }
  }
  // Counted from 2001 instead of 1970: 1719828000 - 978307200 = 741520800.
  EXPECT_EQ(noon->TimeIntervalSinceReference(), 741520800);
  EXPECT_NEAR(NSDate::DateSinceNow(120)->TimeInterval(), 120, 2);
  EXPECT_FALSE(noon->IsEqual(nullptr));
  // GNUstep raises for the other messages when they are sent a nil date.
  const std::function<void()> sentNil[] = {[&] { noon->Compare(nullptr); }, [&] { noon->Earlier(nullptr); },
                                           [&] { noon->later(nullptr); }, [&] { noon->TimeInterval(nullptr); }};
  // The native exception has to pass through catchNative, which turns it into a RuntimeException
  // that the test can expect. IsEqual is left out of the list because it answers false for null.
  for (const auto& send : sentNil) EXPECT_THROW(objc::catchNative(send), RuntimeException);
}

TEST_F(BerlinTime, DescriptionsReadInTheZoneAndLocaleGiven) {
  const auto noon = NSDate::DateSince1970(berlinSummerNoon);
  EXPECT_EQ(noon->Description(nullptr), "2024-07-01 12:00:00 +0200");
  EXPECT_EQ(noon->Description(std::make_shared<Cocoa::NSLocale>("de_DE")), "2024-07-01 12:00:00 +0200");
  const std::string format = "%Y-%m-%d %H:%M:%S %Z";
  EXPECT_EQ(noon->Description(format, Cocoa::NSTimeZone::CreateFromName("Asia/Tokyo"), nullptr), "2024-07-01 19:00:00 JST");
  // With no zone given, the text falls back to local time, here CEST.
  EXPECT_EQ(noon->Description(format, nullptr, nullptr), "2024-07-01 12:00:00 CEST");
  // Builds twelve one-letter month names, "a" to "l". Given in a dictionary in place of a locale,
  // they must replace the usual names, so July, the seventh month, prints as "g".
  std::vector<std::string> months;
  for (char m = 'a'; m <= 'l'; ++m) months.emplace_back(1, m);
  const auto names = Cocoa::NSDictionary::CreateFromObject(objc::string("NSMonthNameArray"), Cocoa::NSArray(months).Id());
  EXPECT_EQ(noon->Description("%B", nullptr, names), "g");
}

}  // namespace

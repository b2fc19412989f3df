/*
 * Checks the NSTimeZone wrapper on a fixture under which the system zone is expected to be
 * Europe/Berlin, with one summer and one winter moment as sample dates. Asia/Tokyo serves as the
 * contrasting zone without daylight saving. The default zone and the abbreviation dictionary
 * belong to the whole process, so the tests that change them pass null to the public setter at the
 * end to bring the system's own values back.
 */
#include "native/foundation/NSTimeZone.h"

#include "BerlinTime.h"
#include "native/core/WrapperFactory.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSMutableDictionary.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

using Cocoa::NSDate;
using Cocoa::NSTimeZone;
using foundation_test::berlinSummerNoon;
using foundation_test::BerlinTime;
using foundation_test::berlinWinterMorning;

TEST_F(BerlinTime, ZonesComeFromTheSystemByNameAndByAbbreviation) {
  struct Case {
    const char* what;
    std::shared_ptr<NSTimeZone> zone;
    const char* name;
  };
  // The zones are created while the table is built, before the first check. An abbreviation
  // resolves to the full zone name: "EST" gives America/New_York and does not stay "EST".
  const Case cases[] = {
      {"system", NSTimeZone::SystemTimeZone(), "Europe/Berlin"},
      {"local", NSTimeZone::LocalTimeZone(), "Europe/Berlin"},
      {"default", NSTimeZone::DefaultTimeZone(), "Europe/Berlin"},
      {"by name", NSTimeZone::CreateFromName("Asia/Tokyo"), "Asia/Tokyo"},
      {"by abbreviation", NSTimeZone::CreateFromAbbreviation("EST"), "America/New_York"},
      {"constructed", std::make_shared<NSTimeZone>("America/New_York"), "America/New_York"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.zone, nullptr) << c.what;
    EXPECT_EQ(c.zone->Name(), c.name) << c.what;
    EXPECT_EQ(c.zone->Description(), c.name) << c.what;
  }
  // For an unknown zone the factories answer a null pointer. A constructor cannot, so the object
  // below exists with a null native pointer and an empty name.
  EXPECT_EQ(NSTimeZone::CreateFromName("Nowhere/None"), nullptr);
  EXPECT_EQ(NSTimeZone::CreateFromAbbreviation("XYZ"), nullptr);
  const NSTimeZone unknown("Nowhere/None");
  EXPECT_EQ(unknown.Id(), nullptr);
  EXPECT_EQ(unknown.Name(), "");
  // Index 3 is the "by name" row, so a row added above it would break this line. Two wrappers
  // created separately for one zone compare as 0.
  EXPECT_EQ(NSTimeZone::CreateFromName("Asia/Tokyo")->Operator_Compare(cases[3].zone.get()), 0);
}

TEST_F(BerlinTime, DefaultZoneIsSetAndResetToTheSystemZone) {
  NSTimeZone::DefaultTimeZone(NSTimeZone::CreateFromName("Asia/Tokyo"));
  EXPECT_EQ(NSTimeZone::DefaultTimeZone()->Name(), "Asia/Tokyo");
  // Null does not leave the process without a default: it returns the default to the system zone.
  NSTimeZone::DefaultTimeZone(nullptr);
  EXPECT_EQ(NSTimeZone::DefaultTimeZone()->Name(), "Europe/Berlin");
}

// The protected forms, as a subclass reaches them.
struct ZoneSubclass : Cocoa::NSTimeZone {
  using NSTimeZone::DefaultTimeZone_;
};

TEST_F(BerlinTime, TheProtectedDefaultSetterIgnoresAnAbsentZone) {
  // ZoneSubclass makes the inherited protected accessors callable from here. They work on the same
  // default zone as the public ones.
  ZoneSubclass::DefaultTimeZone_(NSTimeZone::CreateFromName("Asia/Tokyo"));
  EXPECT_EQ(ZoneSubclass::DefaultTimeZone_()->Name(), "Asia/Tokyo");
  // Unlike the public setter, this one does not treat null as a reset. Null and a wrapper of nil
  // both leave Tokyo in place.
  ZoneSubclass::DefaultTimeZone_(nullptr);
  ZoneSubclass::DefaultTimeZone_(std::make_shared<NSTimeZone>(nullptr, false));
  EXPECT_EQ(NSTimeZone::DefaultTimeZone()->Name(), "Asia/Tokyo") << "nothing was sent";
  // Only the public setter resets, so it has to do the cleaning up here.
  NSTimeZone::DefaultTimeZone(nullptr);
  EXPECT_EQ(ZoneSubclass::DefaultTimeZone_()->Name(), "Europe/Berlin");
}

TEST_F(BerlinTime, AZoneWithoutDaylightSavingAnswersItsFixedOffset) {
  const auto tokyo = NSTimeZone::CreateFromName("Asia/Tokyo");
  EXPECT_EQ(tokyo->Abbreviation(), "JST");
  // Nine hours of 3600 seconds.
  EXPECT_EQ(tokyo->SecondsFromGMT(), 32400);
  EXPECT_FALSE(tokyo->IsDST());
  EXPECT_EQ(tokyo->DSTOffset(), 0.0);
  // An absent date still gives an answer, here the zone's fixed offset.
  EXPECT_EQ(tokyo->SecondsFromGMTForDate(nullptr), 32400);
  // Without a date, "no transition" arrives as a wrapper of nil; with a date, as below, it is a
  // null pointer. Callers must check Id() in the first case and the pointer in the second.
  const auto noTransition = tokyo->NextDSTTransition();
  ASSERT_NE(noTransition, nullptr);
  EXPECT_EQ(noTransition->Id(), nullptr);
  EXPECT_EQ(tokyo->NextDSTTransition(NSDate::DateSince1970(berlinWinterMorning)), nullptr);
}

TEST_F(BerlinTime, DateMembersFollowTheDaylightSavingRules) {
  const auto berlin = NSTimeZone::SystemTimeZone();
  struct Case {
    const char* what;
    std::shared_ptr<NSDate> date;
    const char* abbreviation;
    bool dst;
    double dstOffset;
  };
  // An absent date and a wrapper of nil give the same neutral answers, an empty abbreviation,
  // false and 0, and nothing raises.
  const Case cases[] = {
      {"summer", NSDate::DateSince1970(berlinSummerNoon), "CEST", true, 3600},
      {"winter", NSDate::DateSince1970(berlinWinterMorning), "CET", false, 0},
      {"absent date", nullptr, "", false, 0},
      {"date of nil", std::make_shared<NSDate>(nullptr, false), "", false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(berlin->AbbreviationForDate(c.date), c.abbreviation) << c.what;
    EXPECT_EQ(berlin->IsDSTForDate(c.date), c.dst) << c.what;
    EXPECT_EQ(berlin->DSTOffsetForDate(c.date), c.dstOffset) << c.what;
  }
  // Summer time is the standard 3600 seconds plus the daylight saving offset of 3600. The indexes
  // refer to the summer and winter rows of the table.
  EXPECT_EQ(berlin->SecondsFromGMTForDate(cases[0].date), 7200);
  EXPECT_EQ(berlin->SecondsFromGMTForDate(cases[1].date), 3600);
  const auto spring = berlin->NextDSTTransition(cases[1].date);
  ASSERT_NE(spring, nullptr);
  // That is 01:00 UTC, when clocks jump from 02:00 to 03:00. It is the next change only for a
  // winter date after the autumn change of 2023, so moving berlinWinterMorning to another year
  // would break this line.
  EXPECT_EQ(spring->TimeIntervalSince1970(), 1711846800);  // 2024-03-31 03:00 summer time
  // Without a date the search starts from the current moment, so no fixed time can be expected.
  const auto next = berlin->NextDSTTransition();
  ASSERT_NE(next->Id(), nullptr);
  EXPECT_GT(next->TimeInterval(), 0);
}

TEST_F(BerlinTime, LocalizedNamesAndEquality) {
  const auto berlin = NSTimeZone::SystemTimeZone();
  const auto english = std::make_shared<Cocoa::NSLocale>("en_US");
  struct Case {
    NSTimeZone::NSTimeZoneNameStyle style;
    const char* name;
  };
  // The short styles give the offset form in this locale, GMT+1 and GMT+2, while
  // AbbreviationForDate answers CET and CEST for the same zone.
  const Case cases[] = {
      {NSTimeZone::NSTimeZoneNameStyleStandard, "Central European Standard Time"},
      {NSTimeZone::NSTimeZoneNameStyleShortStandard, "GMT+1"},
      {NSTimeZone::NSTimeZoneNameStyleDaylightSaving, "Central European Summer Time"},
      {NSTimeZone::NSTimeZoneNameStyleShortDaylightSaving, "GMT+2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(berlin->LocalizedName(c.style, english), c.name) << c.style;
    // Without a locale the names must match the English ones, so these rows also depend on the
    // locale the tests run under.
    EXPECT_EQ(berlin->LocalizedName(c.style, nullptr), c.name) << c.style;
  }
  EXPECT_TRUE(berlin->IsEqual(std::make_shared<NSTimeZone>("Europe/Berlin")));
  EXPECT_FALSE(berlin->IsEqual(NSTimeZone::CreateFromName("Asia/Tokyo")));
  EXPECT_FALSE(berlin->IsEqual(nullptr));
}

TEST_F(BerlinTime, ClassWideNamesAbbreviationsAndDataVersion) {
  const std::vector<std::string> names = NSTimeZone::KnownTimeZoneNames();
  const auto native = Cocoa::NSArray(objc::send<::id, "knownTimeZoneNames">(objc::cls<"NSTimeZone">()), false);
  // The number of zones depends on the installed time zone data, so it is compared with the native
  // list instead of a constant.
  EXPECT_EQ(names.size(), native.Count());
  EXPECT_NE(std::find(names.begin(), names.end(), "Europe/Berlin"), names.end());

  const auto platform = NSTimeZone::AbbreviationDictionary();
  ASSERT_NE(platform, nullptr);
  // More than one entry is needed so that the one-entry dictionary set below can be told apart
  // from this one.
  EXPECT_GT(platform->Count(), 1);
  Cocoa::NSMutableDictionary own(1);
  // The key comes first, then the value: the abbreviation leads to the zone name.
  own.Value(objc::string("ZZT"), objc::string("Asia/Tokyo"));
  NSTimeZone::AbbreviationDictionary(own.Copy());
  const auto replaced = NSTimeZone::AbbreviationDictionary();
  EXPECT_EQ(replaced->Count(), 1);
  EXPECT_EQ(objc::text(replaced->Value(objc::string("ZZT"))), "Asia/Tokyo");
  // Null brings back the platform's dictionary, recognised by the count read before the change.
  NSTimeZone::AbbreviationDictionary(nullptr);
  EXPECT_EQ(NSTimeZone::AbbreviationDictionary()->Count(), platform->Count());

  // Such as "2024a".
  const std::string version = NSTimeZone::DataVersion();
  // Fatal, because the checks below step four characters in and read the last one.
  ASSERT_EQ(version.size(), 5U) << version;
  EXPECT_TRUE(std::all_of(version.begin(), version.begin() + 4, [](char c) { return std::isdigit(c); })) << version;
  EXPECT_TRUE(std::islower(version.back())) << version;
}

TEST_F(BerlinTime, NativeZonesComeBackAsZoneWrappers) {
  Cocoa::RegisterFoundationWrappers();
  const auto zone = NSTimeZone::SystemTimeZone();
  // The factory answers a pointer to the base class; the cast succeeds only if it chose the time
  // zone wrapper, hence the registration above.
  const auto wrapped = std::dynamic_pointer_cast<NSTimeZone>(Cocoa::NSObjectFromNSPtr(zone->Id(), false, false));
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->Name(), "Europe/Berlin");
  // The variant holds this very wrapper, not a new one for the same zone.
  EXPECT_EQ(zone->VariantValue().ObjectValue(), zone);
}

}  // namespace

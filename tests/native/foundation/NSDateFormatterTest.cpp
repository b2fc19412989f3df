/*
 * Checks NSDateFormatter from patterns and symbol lists to the settings shared by the whole class.
 * Formatter tests set a zone, locale or pattern first and then read text or symbols, since the
 * results depend on that state. Expected texts rest on the local time of the BerlinTime fixture
 * and on the locale data that GNUstep uses. The last test goes the other way and wraps an existing
 * native formatter again.
 */
#include "native/foundation/NSDateFormatter.h"

#include "BerlinTime.h"
#include "native/core/WrapperFactory.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSArray;
using Cocoa::NSDate;
using Cocoa::NSDateFormatter;
using foundation_test::berlinSummerNoon;
using foundation_test::BerlinTime;

TEST_F(BerlinTime, PatternsTurnDatesIntoTextAndBack) {
  NSDateFormatter formatter;
  ASSERT_NE(formatter.Id(), nullptr);
  // A count of 1 means that the wrapper holds the sole reference; one more would keep the native
  // formatter alive after the wrapper is gone. The extra parentheses are needed because the macro
  // would otherwise split its arguments at the comma in the template list.
  EXPECT_EQ((objc::send<unsigned long, "retainCount">(formatter.Id())), 1UL);
  formatter.DateFormat("yyyy-MM-dd HH:mm:ss");
  EXPECT_EQ(formatter.DateFormat(), "yyyy-MM-dd HH:mm:ss");
  const auto noon = NSDate::DateSince1970(berlinSummerNoon);
  struct Case {
    const char* what;
    std::shared_ptr<Cocoa::NSTimeZone> zone;
    const char* text;
  };
  // Both texts name one moment: noon at two hours ahead of UTC is 10:00 UTC, which is 19:00 in
  // Tokyo at nine hours ahead.
  const Case cases[] = {
      {"local time", Cocoa::NSTimeZone::SystemTimeZone(), "2024-07-01 12:00:00"},
      {"another zone", Cocoa::NSTimeZone::CreateFromName("Asia/Tokyo"), "2024-07-01 19:00:00"},
  };
  for (const Case& c : cases) {
    // The zone has to be set before both directions. The pattern carries no offset, so reading the
    // text in another zone than it was written in would give another moment.
    formatter.TimeZone(c.zone);
    EXPECT_EQ(formatter.TimeZone()->Name(), c.zone->Name()) << c.what;
    EXPECT_EQ(formatter.StringValue(noon), c.text) << c.what;
    const auto read = formatter.DateValue(c.text);
    ASSERT_NE(read, nullptr) << c.what;
    EXPECT_EQ(read->TimeIntervalSince1970(), berlinSummerNoon) << c.what;
  }
  // Text that does not match the pattern reads as null, whereas a missing date, whether a null
  // pointer or a wrapper without a native object, is written as empty text.
  EXPECT_EQ(formatter.DateValue("no date at all"), nullptr);
  EXPECT_EQ(formatter.StringValue(nullptr), "");
  EXPECT_EQ(formatter.StringValue(std::make_shared<NSDate>(nullptr, false)), "");
  formatter.TimeZone(nullptr);
  EXPECT_EQ(formatter.TimeZone(), nullptr);
}

// The locale is set before any list is read, because the expected German names come from it.
TEST_F(BerlinTime, SymbolListsFollowTheLocaleAndCanBeReplaced) {
  NSDateFormatter formatter;
  formatter.Locale(std::make_shared<Cocoa::NSLocale>("de_DE"));
  EXPECT_EQ(formatter.Locale()->LocaleIdentifier(), "de_DE");
  using Getter = std::shared_ptr<NSArray> (NSDateFormatter::*)() const;
  using Setter = void (NSDateFormatter::*)(const std::shared_ptr<NSArray>&);
  // Symbol getters and setters are overloads of one name, so the two aliases pick the right one.
  // The count and the first entry together show that the right list came back, in the right order.
  struct Case {
    const char* list;
    Getter get;
    Setter set;
    std::size_t count;
    const char* first;
  };
  // German tells the forms apart: "Jan." and "So." are used within a date, "Jan" and "So" standing
  // alone. The weekday lists start with Sunday, although a German week starts on Monday.
  const Case cases[] = {
      {"era", &NSDateFormatter::EraSymbols, &NSDateFormatter::EraSymbols, 2, "v. Chr."},
      {"long era", &NSDateFormatter::LongEraSymbols, &NSDateFormatter::LongEraSymbols, 2, "v. Chr."},
      {"month", &NSDateFormatter::MonthSymbols, &NSDateFormatter::MonthSymbols, 12, "Januar"},
      {"quarter", &NSDateFormatter::QuarterSymbols, &NSDateFormatter::QuarterSymbols, 4, "1. Quartal"},
      {"short month", &NSDateFormatter::ShortMonthSymbols, &NSDateFormatter::ShortMonthSymbols, 12, "Jan."},
      {"short quarter", &NSDateFormatter::ShortQuarterSymbols, &NSDateFormatter::ShortQuarterSymbols, 4, "Q1"},
      {"short standalone month", &NSDateFormatter::ShortStandaloneMonthSymbols, &NSDateFormatter::ShortStandaloneMonthSymbols, 12,
       "Jan"},
      {"short standalone quarter", &NSDateFormatter::ShortStandaloneQuarterSymbols,
       &NSDateFormatter::ShortStandaloneQuarterSymbols, 4, "Q1"},
      {"short standalone weekday", &NSDateFormatter::ShortStandaloneWeekdaySymbols,
       &NSDateFormatter::ShortStandaloneWeekdaySymbols, 7, "So"},
      {"short weekday", &NSDateFormatter::ShortWeekdaySymbols, &NSDateFormatter::ShortWeekdaySymbols, 7, "So."},
      {"standalone month", &NSDateFormatter::StandaloneMonthSymbols, &NSDateFormatter::StandaloneMonthSymbols, 12, "Januar"},
      {"standalone quarter", &NSDateFormatter::StandaloneQuarterSymbols, &NSDateFormatter::StandaloneQuarterSymbols, 4,
       "1. Quartal"},
      {"standalone weekday", &NSDateFormatter::StandaloneWeekdaySymbols, &NSDateFormatter::StandaloneWeekdaySymbols, 7,
       "Sonntag"},
      {"very short month", &NSDateFormatter::VeryShortMonthSymbols, &NSDateFormatter::VeryShortMonthSymbols, 12, "J"},
      {"very short standalone month", &NSDateFormatter::VeryShortStandaloneMonthSymbols,
       &NSDateFormatter::VeryShortStandaloneMonthSymbols, 12, "J"},
      {"very short standalone weekday", &NSDateFormatter::VeryShortStandaloneWeekdaySymbols,
       &NSDateFormatter::VeryShortStandaloneWeekdaySymbols, 7, "S"},
      // GNUstep answers the short weekday names here.
      {"very short weekday", &NSDateFormatter::VeryShortWeekdaySymbols, &NSDateFormatter::VeryShortWeekdaySymbols, 7, "So."},
      {"weekday", &NSDateFormatter::WeekdaySymbols, &NSDateFormatter::WeekdaySymbols, 7, "Sonntag"},
  };
  for (const Case& c : cases) {
    const auto symbols = (formatter.*c.get)();
    ASSERT_NE(symbols, nullptr) << c.list;
    const std::vector<std::string> texts = symbols->StringValues();
    // The size has to be asserted before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(texts.size(), c.count) << c.list;
    EXPECT_EQ(texts.front(), c.first) << c.list;
    // GNUstep's weekday setters raise for seven names (and ignore eight).
    if (c.count == 7) continue;
    // Replacement lists keep the original length and use made-up names, "s0" to "s11" for months,
    // so that a setter which did nothing could not pass.
    std::vector<std::string> own(c.count);
    for (std::size_t i = 0; i < c.count; ++i) own[i] = "s" + std::to_string(i);
    (formatter.*c.set)(std::make_shared<NSArray>(own));
    EXPECT_EQ((formatter.*c.get)()->StringValues(), own) << c.list;
  }
}

TEST_F(BerlinTime, FormatterSettingsReadBack) {
  NSDateFormatter formatter;
  EXPECT_EQ(formatter.FormatterBehavior(), NSDateFormatter::NSDateFormatterBehaviorDefault);
  EXPECT_FALSE(formatter.AllowsNaturalLanguage());
  formatter.DateStyle(NSDateFormatter::NSDateFormatterLongStyle);
  formatter.TimeStyle(NSDateFormatter::NSDateFormatterShortStyle);
  EXPECT_EQ(formatter.DateStyle(), NSDateFormatter::NSDateFormatterLongStyle);
  EXPECT_EQ(formatter.TimeStyle(), NSDateFormatter::NSDateFormatterShortStyle);
  // Trying both values means that at least one of them differs from the initial setting, whatever
  // that is.
  for (const bool on : {false, true}) {
    formatter.Lenient(on);
    EXPECT_EQ(formatter.Lenient(), on);
  }
  // GNUstep turns relative formatting on whatever it is sent.
  EXPECT_FALSE(formatter.DoesRelativeDateFormatting());
  formatter.DoesRelativeDateFormatting(true);
  EXPECT_TRUE(formatter.DoesRelativeDateFormatting());
  formatter.FormatterBehavior(NSDateFormatter::NSDateFormatterBehavior10_4);
  EXPECT_EQ(formatter.FormatterBehavior(), NSDateFormatter::NSDateFormatterBehavior10_4);
  // The start date is read back as a moment, so it must survive the trip through the native
  // formatter to the second.
  formatter.TwoDigitStartDate(NSDate::DateSince1970(berlinSummerNoon));
  EXPECT_EQ(formatter.TwoDigitStartDate()->TimeIntervalSince1970(), berlinSummerNoon);
  EXPECT_EQ(formatter.AMSymbol(), "AM");
  EXPECT_EQ(formatter.PMSymbol(), "PM");
  EXPECT_EQ(formatter.Calendar()->Identifier(), "gregorian");

  // This constructor takes the pattern and the natural language flag together and leads to the
  // older 10_0 behaviour, whose patterns use percent signs. The plain constructor above reports
  // the default behaviour and no natural language.
  const NSDateFormatter firstBehaviour("%Y-%m-%d", true);
  EXPECT_EQ((objc::send<unsigned long, "retainCount">(firstBehaviour.Id())), 1UL);
  EXPECT_EQ(firstBehaviour.DateFormat(), "%Y-%m-%d");
  EXPECT_TRUE(firstBehaviour.AllowsNaturalLanguage());
  EXPECT_EQ(firstBehaviour.FormatterBehavior(), NSDateFormatter::NSDateFormatterBehavior10_0);
}

TEST_F(BerlinTime, SharedFormsGoToTheClass) {
  struct Case {
    const char* locale;
    const char* pattern;
  };
  // The template names the wanted fields, not their order: "yMMMd" becomes month first in en_US
  // and day first in de_DE, with the punctuation of each locale.
  const Case cases[] = {{"en_US", "MMM d, y"}, {"de_DE", "d. MMM y"}};
  for (const Case& c : cases)
    EXPECT_EQ(NSDateFormatter::LocalizedDateFormat("yMMMd", std::make_shared<Cocoa::NSLocale>(c.locale)), c.pattern);
  // Without a locale the pattern equals the en_US one, so this line depends on the default locale
  // the tests run under.
  EXPECT_EQ(NSDateFormatter::LocalizedDateFormat("yMMMd", nullptr), "MMM d, y");
  const auto noon = NSDate::DateSince1970(berlinSummerNoon);
  // U+202F is a narrow no-break space, which the locale data puts before PM; an ordinary space in
  // the expected text would not match.
  EXPECT_EQ(NSDateFormatter::LocalizedString(noon, NSDateFormatter::NSDateFormatterShortStyle,
                                             NSDateFormatter::NSDateFormatterShortStyle),
            "7/1/24, 12:00\u202FPM");
  // The date style comes first and the time style second. No date style leaves the date out, and
  // the medium time style adds the seconds.
  EXPECT_EQ(NSDateFormatter::LocalizedString(noon, NSDateFormatter::NSDateFormatterNoStyle,
                                             NSDateFormatter::NSDateFormatterMediumStyle),
            "12:00:00\u202FPM");

  // The default behaviour belongs to the class, not to one formatter, so it outlives this test and
  // has to be set back. EXPECT_EQ does not stop the test on failure, so the reset below is still
  // reached; an ASSERT here could skip it.
  NSDateFormatter::DefaultFormatterBehavior(NSDateFormatter::NSDateFormatterBehavior10_4);
  EXPECT_EQ(NSDateFormatter::DefaultFormatterBehavior(), NSDateFormatter::NSDateFormatterBehavior10_4);
  NSDateFormatter::DefaultFormatterBehavior(NSDateFormatter::NSDateFormatterBehaviorDefault);
  EXPECT_EQ(NSDateFormatter::DefaultFormatterBehavior(), NSDateFormatter::NSDateFormatterBehaviorDefault);
}

TEST_F(BerlinTime, NativeFormattersComeBackAsFormatterWrappers) {
  const NSDateFormatter formatter;
  // The factory receives a bare native pointer, and the cast succeeds only if it chose the
  // formatter wrapper for it. Equal Ids show that the same native object was wrapped, not a copy.
  const auto wrapped = std::dynamic_pointer_cast<NSDateFormatter>(Cocoa::NSObjectFromNSPtr(formatter.Id(), false, false));
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->Id(), formatter.Id());
}

}  // namespace

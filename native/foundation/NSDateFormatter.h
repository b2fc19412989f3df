// A native date formatter: turns dates into text and text into dates under its pattern or styles,
// locale, calendar and time zone. Absent date, locale, calendar, zone and array arguments are sent
// as nil; wrapper results are nullptr when the platform answers nil.
#pragma once

#include "native/core/NSObject.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSCalendar.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSTimeZone.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

// Offers its settings mostly as overload pairs under one name: without an argument the method
// reads, with one it writes. The inherited constructors can wrap an existing native formatter,
// while the two declared here create one. Settings live in the native object, so two wrappers of
// the same object share them, and a change through one shows in the text made by the other.
class NSDateFormatter : public NSObject {
 public:
  // The platform's styles and behaviours.
  enum NSDateFormatterStyle : std::int64_t {
    // Leaves its half out: as the time style it gives a date without a time, as the date style a
    // time without a date.
    NSDateFormatterNoStyle = 0,
    // In US English 2 January 2024 prints as 1/2/24.
    NSDateFormatterShortStyle = 1,
    // The same date prints as Jan 2, 2024.
    NSDateFormatterMediumStyle = 2,
    // The month is spelled out: January 2, 2024.
    NSDateFormatterLongStyle = 3,
    // Adds the weekday: Tuesday, January 2, 2024.
    NSDateFormatterFullStyle = 4,
  };
  // The fixed 64-bit underlying type means that a platform value without a name here still comes
  // through the cast from long unchanged.
  enum NSDateFormatterBehavior : std::int64_t {
    NSDateFormatterBehaviorDefault = 0,
    // Patterns use percent conversions, such as %Y-%m-%d.
    NSDateFormatterBehavior10_0 = 1000,
    // Patterns use Unicode field letters, such as yyyy-MM-dd, the kind that LocalizedDateFormat
    // returns.
    NSDateFormatterBehavior10_4 = 1040,
  };

  using NSObject::NSObject;
  // Needed beside the using line, because a default constructor is not among the inherited ones.
  NSDateFormatter();
  // A formatter of the platform's first behaviour, with a pattern of that behaviour.
  NSDateFormatter(const std::string& format, bool allowNaturalLanguage);

  std::string DateFormat() const;
  void DateFormat(const std::string& format);
  // nullptr for text that does not read as a date.
  std::shared_ptr<NSDate> DateValue(const std::string& text) const;
  // "" and nothing sent for an absent date.
  std::string StringValue(const std::shared_ptr<NSDate>& date) const;

  // The locale's pattern for a template such as "yMMMd".
  static std::string LocalizedDateFormat(const std::string& dateTemplate, const std::shared_ptr<NSLocale>& locale);
  // The locale is the user's current one, since there is no argument or instance to take another
  // from.
  static std::string LocalizedString(const std::shared_ptr<NSDate>& date, NSDateFormatterStyle dateStyle,
                                     NSDateFormatterStyle timeStyle);
  static NSDateFormatterBehavior DefaultFormatterBehavior();
  static void DefaultFormatterBehavior(NSDateFormatterBehavior behavior);

  bool AllowsNaturalLanguage() const;
  std::string AMSymbol() const;
  void AMSymbol(const std::string& value);
  std::shared_ptr<NSCalendar> Calendar() const;
  void Calendar(const std::shared_ptr<NSCalendar>& value);
  // Styles are exchanged with the platform by number, so the enum values must stay equal to
  // Cocoa's.
  NSDateFormatterStyle DateStyle() const;
  void DateStyle(NSDateFormatterStyle value);
  std::shared_ptr<NSDate> DefaultDate() const;
  void DefaultDate(const std::shared_ptr<NSDate>& value);
  bool DoesRelativeDateFormatting() const;
  void DoesRelativeDateFormatting(bool value);
  std::shared_ptr<NSArray> EraSymbols() const;
  void EraSymbols(const std::shared_ptr<NSArray>& value);
  // Reads this instance's behaviour, whereas DefaultFormatterBehavior reads the starting value for
  // new instances.
  NSDateFormatterBehavior FormatterBehavior() const;
  void FormatterBehavior(NSDateFormatterBehavior value);
  std::shared_ptr<NSDate> GregorianStartDate() const;
  void GregorianStartDate(const std::shared_ptr<NSDate>& value);
  bool Lenient() const;
  void Lenient(bool value);
  std::shared_ptr<NSLocale> Locale() const;
  void Locale(const std::shared_ptr<NSLocale>& value);
  std::shared_ptr<NSArray> LongEraSymbols() const;
  void LongEraSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> MonthSymbols() const;
  // Names are matched by position, so a replacement list must keep the calendar's order and
  // length.
  void MonthSymbols(const std::shared_ptr<NSArray>& value);
  std::string PMSymbol() const;
  void PMSymbol(const std::string& value);
  std::shared_ptr<NSArray> QuarterSymbols() const;
  void QuarterSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> ShortMonthSymbols() const;
  void ShortMonthSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> ShortQuarterSymbols() const;
  void ShortQuarterSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> ShortStandaloneMonthSymbols() const;
  void ShortStandaloneMonthSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> ShortStandaloneQuarterSymbols() const;
  void ShortStandaloneQuarterSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> ShortStandaloneWeekdaySymbols() const;
  void ShortStandaloneWeekdaySymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> ShortWeekdaySymbols() const;
  void ShortWeekdaySymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> StandaloneMonthSymbols() const;
  void StandaloneMonthSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> StandaloneQuarterSymbols() const;
  void StandaloneQuarterSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> StandaloneWeekdaySymbols() const;
  void StandaloneWeekdaySymbols(const std::shared_ptr<NSArray>& value);
  // Set apart from DateStyle; text with both a date and a time needs both styles to be other than
  // NSDateFormatterNoStyle.
  NSDateFormatterStyle TimeStyle() const;
  void TimeStyle(NSDateFormatterStyle value);
  std::shared_ptr<NSTimeZone> TimeZone() const;
  void TimeZone(const std::shared_ptr<NSTimeZone>& value);
  // Matters for reading years written with two digits, not for four-digit years.
  std::shared_ptr<NSDate> TwoDigitStartDate() const;
  void TwoDigitStartDate(const std::shared_ptr<NSDate>& value);
  std::shared_ptr<NSArray> VeryShortMonthSymbols() const;
  void VeryShortMonthSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> VeryShortStandaloneMonthSymbols() const;
  void VeryShortStandaloneMonthSymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> VeryShortStandaloneWeekdaySymbols() const;
  void VeryShortStandaloneWeekdaySymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> VeryShortWeekdaySymbols() const;
  void VeryShortWeekdaySymbols(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSArray> WeekdaySymbols() const;
  void WeekdaySymbols(const std::shared_ptr<NSArray>& value);

 private:
  // The class object that the static methods send to; the constructors allocate by class name
  // instead.
  static Class ClassRef();
};

}  // namespace Cocoa

/*
 * Checks the NSLocale wrapper against the platform's own locale data, partly with fixed German,
 * English and Japanese expectations and partly by comparing wrapper results with what the native
 * class returns. Each test opens an autorelease pool before its first native call, so temporary
 * native objects have somewhere to go and die with the test. Related inputs sit in small case
 * tables that one loop runs through. The last test registers the Foundation wrappers and then
 * passes a native locale through the wrapper factory.
 */
#include "native/foundation/NSLocale.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/FoundationWrappers.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Cocoa::NSLocale;

TEST(NSLocale, LocalesAnswerTheirIdentifierAndValues) {
  objc::AutoreleasePool pool;
  for (const auto& locale : {NSLocale::CurrentLocale(), NSLocale::AutoupdatingCurrentLocale(), NSLocale::SystemLocale()})
    ASSERT_NE(locale, nullptr);
  const NSLocale german("de_DE");
  EXPECT_EQ(german.LocaleIdentifier(), "de_DE");
  struct Case {
    std::string key;
    const char* value;
  };
  const Case cases[] = {
      {NSLocale::NSLocaleCountryCode(), "DE"},     {NSLocale::NSLocaleLanguageCode(), "de"},
      {NSLocale::NSLocaleCurrencyCode(), "EUR"},   {NSLocale::NSLocaleCurrencySymbol(), "€"},
      {NSLocale::NSLocaleDecimalSeparator(), ","}, {NSLocale::NSLocaleQuotationBeginDelimiterKey(), "„"},
  };
  // LocaleObject returns a raw native object, so objc::text turns it into a std::string before the
  // comparison with the expected literal.
  for (const Case& c : cases) EXPECT_EQ(objc::text(german.LocaleObject(c.key)), c.value) << c.key;
  EXPECT_EQ(german.LocaleObject("NoSuchKey"), nullptr);

  ::id country = german.LocaleObject(NSLocale::NSLocaleCountryCode());
  // The count is compared with an earlier reading and not with a fixed number, because the
  // platform may hold the object too. A second lookup that left a retain behind would show up as a
  // higher count.
  const auto retains = objc::send<unsigned long, "retainCount">(country);
  german.LocaleObject(NSLocale::NSLocaleCountryCode());
  EXPECT_EQ((objc::send<unsigned long, "retainCount">(country)), retains);

  // The key says how the object is read: "fr" as a language code gives one word, while "en_GB" as
  // a full identifier gives the language with the region in brackets, both in German.
  EXPECT_EQ(german.DisplayName(NSLocale::NSLocaleLanguageCode(), objc::string("fr")), "Französisch");
  EXPECT_EQ(german.DisplayName(NSLocale::NSLocaleIdentifier(), objc::string("en_GB")), "Englisch (Vereinigtes Königreich)");
}

TEST(NSLocale, IdentifiersSplitAndJoin) {
  objc::AutoreleasePool pool;
  const auto parts = NSLocale::Components("en_US_POSIX");
  ASSERT_NE(parts, nullptr);
  // typeid compares the exact dynamic type, so a subclass of NSDictionary would fail here. The
  // three entries are language, country and variant.
  EXPECT_EQ(typeid(*parts), typeid(Cocoa::NSDictionary));
  EXPECT_EQ(parts->Count(), 3);
  EXPECT_EQ(objc::text(parts->Value(objc::string(NSLocale::NSLocaleVariantCode()))), "POSIX");
  EXPECT_EQ(NSLocale::LocaleID(NSLocale::Components("fr_CA")), "fr_CA");
  // A null pointer and a wrapper around nil both join to an empty string, without an exception.
  EXPECT_EQ(NSLocale::LocaleID(nullptr), "");
  EXPECT_EQ(NSLocale::LocaleID(std::make_shared<Cocoa::NSDictionary>(nullptr, false)), "");
  EXPECT_EQ(NSLocale::CanonicalLocaleIdentifier("en_US"), "en_US");
  EXPECT_EQ(NSLocale::CanonicalLocaleIdentifier("en_US@calendar=japanese"), "en_US@calendar=japanese");
}

TEST(NSLocale, LanguageDirectionsAndWindowsCodes) {
  objc::AutoreleasePool pool;
  EXPECT_EQ(NSLocale::CharacterDirection("en"), NSLocale::NSLocaleLanguageDirectionLeftToRight);
  EXPECT_EQ(NSLocale::CharacterDirection("ar"), NSLocale::NSLocaleLanguageDirectionRightToLeft);
  EXPECT_EQ(NSLocale::LineDirection("ja"), NSLocale::NSLocaleLanguageDirectionTopToBottom);
  struct Case {
    std::uint32_t code;
    const char* identifier;
  };
  const Case cases[] = {{1033, "en_US"}, {0x407, "de_DE"}};
  // Each pair is checked in both directions, so the two lookups must be inverses for these codes.
  for (const Case& c : cases) {
    EXPECT_EQ(NSLocale::LocaleIDFromWindowsLocaleCode(c.code), c.identifier) << c.code;
    EXPECT_EQ(NSLocale::WindowsLocaleCodeFromLocaleID(c.identifier), c.code) << c.identifier;
  }
  // An unknown code gives an empty identifier, and an unknown identifier gives code 0.
  EXPECT_EQ(NSLocale::LocaleIDFromWindowsLocaleCode(0xFFFFFFFFU), "");
  EXPECT_EQ(NSLocale::WindowsLocaleCodeFromLocaleID("zz"), 0U);
}

TEST(NSLocale, ListsHoldEveryNativeElementInOrder) {
  objc::AutoreleasePool pool;
  struct Case {
    const char* selector;
    std::function<std::vector<std::string>()> list;
    const char* member;
  };
  const Case cases[] = {
      {"availableLocaleIdentifiers", NSLocale::AvailableLocaleIdentifiers, "de_DE"},
      {"commonISOCurrencyCodes", NSLocale::CommonISOCurrencyCodes, "EUR"},
      {"ISOCountryCodes", NSLocale::ISOCountryCodes, "DE"},
      {"ISOCurrencyCodes", NSLocale::ISOCurrencyCodes, "JPY"},
      {"ISOLanguageCodes", NSLocale::ISOLanguageCodes, "fr"},
      {"preferredLanguages", NSLocale::PreferredLanguages, "en"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> texts = c.list();
    // The same list is fetched directly by sending the named selector to the class object, which
    // gives an expectation that does not depend on a platform's exact data.
    const Cocoa::NSArray native(objc::send<::id>(objc::asId(objc::cls<"NSLocale">()), objc::selector(c.selector)), false);
    EXPECT_EQ(texts, native.StringValues()) << c.selector;
    // Two empty lists would compare equal above, so a known member must also be present.
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.member), texts.end()) << c.selector;
  }
}

TEST(NSLocale, KeyAndCalendarNamesAreThePlatformsTexts) {
  objc::AutoreleasePool pool;
  struct Case {
    std::function<std::string()> constant;
    const char* text;
  };
  const Case cases[] = {
      {NSLocale::NSLocaleIdentifier, "NSLocaleIdentifier"},
      {NSLocale::NSLocaleCountryCode, "NSLocaleCountryCode"},
      {NSLocale::NSLocaleUsesMetricSystem, "NSLocaleUsesMetricSystem"},
      {NSLocale::NSGregorianCalendar, "gregorian"},
      {NSLocale::NSBuddhistCalendar, "buddhist"},
      {NSLocale::NSIslamicCivilCalendar, "islamic-civil"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.constant(), c.text);
}

TEST(NSLocale, NativeLocalesReachTheRootWrapper) {
  objc::AutoreleasePool pool;
  Cocoa::RegisterFoundationWrappers();
  const NSLocale german("de_DE");
  const auto wrapped = Cocoa::NSObjectFromNSPtr(german.Id(), false, false);
  ASSERT_NE(wrapped, nullptr);
  // The factory is expected to give exactly the base wrapper for a locale; a more derived wrapper
  // type would fail this comparison.
  EXPECT_EQ(typeid(*wrapped), typeid(Cocoa::NSObject));
}

}  // namespace

// A native locale: the user's, the system's or one named by an identifier, with the services of
// locale identifiers and the names of the platform's locale keys and calendars.
#pragma once

#include "native/core/NSObject.h"
#include "native/foundation/NSDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSLocale : public NSObject {
 public:
  // The platform's language directions.
  enum NSLocaleLanguageDirection : std::uint32_t {
    NSLocaleLanguageDirectionUnknown = 0,
    NSLocaleLanguageDirectionLeftToRight = 1,
    NSLocaleLanguageDirectionRightToLeft = 2,
    NSLocaleLanguageDirectionTopToBottom = 3,
    NSLocaleLanguageDirectionBottomToTop = 4,
  };

  using NSObject::NSObject;
  // "initWithLocaleIdentifier:"; whatever the platform answers is kept, nil included.
  explicit NSLocale(const std::string& identifier);

  static std::shared_ptr<NSLocale> CurrentLocale();
  static std::shared_ptr<NSLocale> AutoupdatingCurrentLocale();
  static std::shared_ptr<NSLocale> SystemLocale();

  std::string LocaleIdentifier() const;
  // The value under a key, not retained and not owned by the caller; nil for none.
  ::id LocaleObject(const std::string& key) const;
  // The name of a key's value in this locale; the value is sent as it is.
  std::string DisplayName(const std::string& key, ::id value) const;

  static std::string CanonicalLocaleIdentifier(const std::string& identifier);
  static std::shared_ptr<NSDictionary> Components(const std::string& identifier);
  // An absent dictionary is sent as nil.
  static std::string LocaleID(const std::shared_ptr<NSDictionary>& components);
  static NSLocaleLanguageDirection CharacterDirection(const std::string& language);
  static NSLocaleLanguageDirection LineDirection(const std::string& language);
  static std::string LocaleIDFromWindowsLocaleCode(std::uint32_t code);
  static std::uint32_t WindowsLocaleCodeFromLocaleID(const std::string& identifier);

  // In the platform's order; empty when the platform answers nil.
  static std::vector<std::string> AvailableLocaleIdentifiers();
  static std::vector<std::string> CommonISOCurrencyCodes();
  static std::vector<std::string> ISOCountryCodes();
  static std::vector<std::string> ISOCurrencyCodes();
  static std::vector<std::string> ISOLanguageCodes();
  static std::vector<std::string> PreferredLanguages();

  // The texts of the platform's calendar identifiers and locale keys; "" for one it does not export.
  static std::string NSBuddhistCalendar();
  static std::string NSChineseCalendar();
  static std::string NSGregorianCalendar();
  static std::string NSHebrewCalendar();
  static std::string NSIndianCalendar();
  static std::string NSIslamicCalendar();
  static std::string NSIslamicCivilCalendar();
  static std::string NSISO8601Calendar();
  static std::string NSJapaneseCalendar();
  static std::string NSPersianCalendar();
  static std::string NSRepublicOfChinaCalendar();
  static std::string NSLocaleAlternateQuotationBeginDelimiterKey();
  static std::string NSLocaleAlternateQuotationEndDelimiterKey();
  static std::string NSLocaleCalendar();
  static std::string NSLocaleCollationIdentifier();
  static std::string NSLocaleCollatorIdentifier();
  static std::string NSLocaleCountryCode();
  static std::string NSLocaleCurrencyCode();
  static std::string NSLocaleCurrencySymbol();
  static std::string NSLocaleDecimalSeparator();
  static std::string NSLocaleExemplarCharacterSet();
  static std::string NSLocaleGroupingSeparator();
  static std::string NSLocaleIdentifier();
  static std::string NSLocaleLanguageCode();
  static std::string NSLocaleMeasurementSystem();
  static std::string NSLocaleQuotationBeginDelimiterKey();
  static std::string NSLocaleQuotationEndDelimiterKey();
  static std::string NSLocaleScriptCode();
  static std::string NSLocaleUsesMetricSystem();
  static std::string NSLocaleVariantCode();

 private:
  static Class ClassRef();
};

}  // namespace Cocoa

/*
 * Wraps the platform's locale class by turning calls into Objective-C messages, sent either to the
 * wrapped locale or to the class itself. Text goes in through objc::string and comes back through
 * objc::text, locales and dictionaries come back as shared wrappers, and lists pass through one
 * helper that makes plain strings of them. The calendar and key functions at the end look up
 * exported constants by name instead, and the key texts are what LocaleObject() and DisplayName()
 * take. No result is stored here, so a repeated call asks again.
 */
#include "native/foundation/NSLocale.h"

#include "native/core/Frameworks.h"
#include "native/core/Wrapping.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// The temporary wrapper takes no ownership, because these arrays do not come from alloc/init and
// there is no reference to hand over. Nil is not tested here, so the empty list promised for it
// depends on StringValues() of a wrapper of nil.
std::vector<std::string> texts(::id array) { return NSArray(array, false).StringValues(); }

}  // namespace

Class NSLocale::ClassRef() { return objc::cls<"NSLocale">(); }

// Ownership is true because an init message hands its caller a reference that must be released;
// the class methods below return objects without one.
NSLocale::NSLocale(const std::string& identifier)
    : NSObject(objc::send<::id, "initWithLocaleIdentifier:">(Allocate("NSLocale"), objc::string(identifier)), true) {}

// The platform's answer is a snapshot of the user's settings: a locale held across a settings
// change keeps the old values.
std::shared_ptr<NSLocale> NSLocale::CurrentLocale() {
  return wrapOrNil<NSLocale>(objc::send<::id, "currentLocale">(ClassRef()));
}

// Unlike CurrentLocale(), this object follows later changes of the user's settings, so two reads
// of the same key can differ.
std::shared_ptr<NSLocale> NSLocale::AutoupdatingCurrentLocale() {
  return wrapOrNil<NSLocale>(objc::send<::id, "autoupdatingCurrentLocale">(ClassRef()));
}

// The generic locale without user preferences, suited to output that must not vary with the user's
// region.
std::shared_ptr<NSLocale> NSLocale::SystemLocale() {
  return wrapOrNil<NSLocale>(objc::send<::id, "systemLocale">(ClassRef()));
}

std::string NSLocale::LocaleIdentifier() const { return objc::text(objc::send<::id, "localeIdentifier">(Id())); }

::id NSLocale::LocaleObject(const std::string& key) const { return objc::send<::id, "objectForKey:">(Id(), objc::string(key)); }

// The key says what kind of value is passed: with the language code key and a native string "fr",
// an English locale answers "French".
std::string NSLocale::DisplayName(const std::string& key, ::id value) const {
  return objc::text(objc::send<::id, "displayNameForKey:value:">(Id(), objc::string(key), value));
}

std::string NSLocale::CanonicalLocaleIdentifier(const std::string& identifier) {
  return objc::text(objc::send<::id, "canonicalLocaleIdentifierFromString:">(ClassRef(), objc::string(identifier)));
}

// Splits an identifier into its parts: "en_US" gives "en" under the language code key and "US"
// under the country code key.
std::shared_ptr<NSDictionary> NSLocale::Components(const std::string& identifier) {
  return wrapOrNil<NSDictionary>(
      objc::send<::id, "componentsFromLocaleIdentifier:">(ClassRef(), objc::string(identifier)));
}

// The reverse of Components(): the parts are joined into one identifier again.
std::string NSLocale::LocaleID(const std::shared_ptr<NSDictionary>& components) {
  return objc::text(objc::send<::id, "localeIdentifierFromComponents:">(ClassRef(), idOf(components)));
}

// The native answer is an unsigned long, so it is received at that width and only then narrowed to
// the enum's 32 bits. An answer of 2, as for Arabic, becomes NSLocaleLanguageDirectionRightToLeft.
NSLocale::NSLocaleLanguageDirection NSLocale::CharacterDirection(const std::string& language) {
  return static_cast<NSLocaleLanguageDirection>(static_cast<std::uint32_t>(
      objc::send<unsigned long, "characterDirectionForLanguage:">(ClassRef(), objc::string(language))));
}

// Tells how lines follow one another, not characters: English answers 3, top to bottom, here and
// 1, left to right, from CharacterDirection().
NSLocale::NSLocaleLanguageDirection NSLocale::LineDirection(const std::string& language) {
  return static_cast<NSLocaleLanguageDirection>(
      static_cast<std::uint32_t>(objc::send<unsigned long, "lineDirectionForLanguage:">(ClassRef(), objc::string(language))));
}

// Windows numbers its locales; code 1033, for example, stands for "en_US".
std::string NSLocale::LocaleIDFromWindowsLocaleCode(std::uint32_t code) {
  return objc::text(objc::send<::id, "localeIdentifierFromWindowsLocaleCode:">(ClassRef(), code));
}

std::uint32_t NSLocale::WindowsLocaleCodeFromLocaleID(const std::string& identifier) {
  return objc::send<std::uint32_t, "windowsLocaleCodeFromLocaleIdentifier:">(ClassRef(), objc::string(identifier));
}

// The list queries differ only in their selector; texts() does the conversion for them.
std::vector<std::string> NSLocale::AvailableLocaleIdentifiers() {
  return texts(objc::send<::id, "availableLocaleIdentifiers">(ClassRef()));
}
std::vector<std::string> NSLocale::CommonISOCurrencyCodes() {
  return texts(objc::send<::id, "commonISOCurrencyCodes">(ClassRef()));
}
std::vector<std::string> NSLocale::ISOCountryCodes() { return texts(objc::send<::id, "ISOCountryCodes">(ClassRef())); }
std::vector<std::string> NSLocale::ISOCurrencyCodes() { return texts(objc::send<::id, "ISOCurrencyCodes">(ClassRef())); }
std::vector<std::string> NSLocale::ISOLanguageCodes() { return texts(objc::send<::id, "ISOLanguageCodes">(ClassRef())); }
// The order carries meaning: the user's most preferred language comes first, so sorting the result
// would lose it.
std::vector<std::string> NSLocale::PreferredLanguages() { return texts(objc::send<::id, "preferredLanguages">(ClassRef())); }

// The argument must match the exported symbol letter for letter, since a misspelt name still
// compiles and only yields "" at run time. The text returned is the constant's value, not its
// name: NSGregorianCalendar gives "gregorian".
std::string NSLocale::NSBuddhistCalendar() { return StringConstant("NSBuddhistCalendar"); }
std::string NSLocale::NSChineseCalendar() { return StringConstant("NSChineseCalendar"); }
std::string NSLocale::NSGregorianCalendar() { return StringConstant("NSGregorianCalendar"); }
std::string NSLocale::NSHebrewCalendar() { return StringConstant("NSHebrewCalendar"); }
std::string NSLocale::NSIndianCalendar() { return StringConstant("NSIndianCalendar"); }
std::string NSLocale::NSIslamicCalendar() { return StringConstant("NSIslamicCalendar"); }
std::string NSLocale::NSIslamicCivilCalendar() { return StringConstant("NSIslamicCivilCalendar"); }
std::string NSLocale::NSISO8601Calendar() { return StringConstant("NSISO8601Calendar"); }
std::string NSLocale::NSJapaneseCalendar() { return StringConstant("NSJapaneseCalendar"); }
std::string NSLocale::NSPersianCalendar() { return StringConstant("NSPersianCalendar"); }
std::string NSLocale::NSRepublicOfChinaCalendar() { return StringConstant("NSRepublicOfChinaCalendar"); }
std::string NSLocale::NSLocaleAlternateQuotationBeginDelimiterKey() {
  return StringConstant("NSLocaleAlternateQuotationBeginDelimiterKey");
}
std::string NSLocale::NSLocaleAlternateQuotationEndDelimiterKey() {
  return StringConstant("NSLocaleAlternateQuotationEndDelimiterKey");
}
// Keys from here on select what LocaleObject() returns. That need not be a string: this one gives
// a calendar object, which is why LocaleObject() returns a bare id.
std::string NSLocale::NSLocaleCalendar() { return StringConstant("NSLocaleCalendar"); }
std::string NSLocale::NSLocaleCollationIdentifier() { return StringConstant("NSLocaleCollationIdentifier"); }
std::string NSLocale::NSLocaleCollatorIdentifier() { return StringConstant("NSLocaleCollatorIdentifier"); }
std::string NSLocale::NSLocaleCountryCode() { return StringConstant("NSLocaleCountryCode"); }
std::string NSLocale::NSLocaleCurrencyCode() { return StringConstant("NSLocaleCurrencyCode"); }
std::string NSLocale::NSLocaleCurrencySymbol() { return StringConstant("NSLocaleCurrencySymbol"); }
std::string NSLocale::NSLocaleDecimalSeparator() { return StringConstant("NSLocaleDecimalSeparator"); }
std::string NSLocale::NSLocaleExemplarCharacterSet() { return StringConstant("NSLocaleExemplarCharacterSet"); }
std::string NSLocale::NSLocaleGroupingSeparator() { return StringConstant("NSLocaleGroupingSeparator"); }
// This is the key; the identifier of a given locale comes from LocaleIdentifier().
std::string NSLocale::NSLocaleIdentifier() { return StringConstant("NSLocaleIdentifier"); }
std::string NSLocale::NSLocaleLanguageCode() { return StringConstant("NSLocaleLanguageCode"); }
std::string NSLocale::NSLocaleMeasurementSystem() { return StringConstant("NSLocaleMeasurementSystem"); }
std::string NSLocale::NSLocaleQuotationBeginDelimiterKey() { return StringConstant("NSLocaleQuotationBeginDelimiterKey"); }
std::string NSLocale::NSLocaleQuotationEndDelimiterKey() { return StringConstant("NSLocaleQuotationEndDelimiterKey"); }
std::string NSLocale::NSLocaleScriptCode() { return StringConstant("NSLocaleScriptCode"); }
// The value under this key is a boolean number object, so it must not be read as text.
std::string NSLocale::NSLocaleUsesMetricSystem() { return StringConstant("NSLocaleUsesMetricSystem"); }
std::string NSLocale::NSLocaleVariantCode() { return StringConstant("NSLocaleVariantCode"); }

}  // namespace Cocoa

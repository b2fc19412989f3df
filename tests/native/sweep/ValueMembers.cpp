// Written by tests/native/sweep/generate-members addValueMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

#include "native/foundation/NSLocale.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableCharacterSet.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSMutableIndexSet.h"
#include "native/foundation/NSMutableString.h"
#include "native/foundation/NSNull.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSPipe.h"
#include "native/foundation/NSPort.h"
#include "native/foundation/NSPredicate.h"
#include "native/foundation/NSRunLoop.h"
#include "native/foundation/NSSet.h"
#include "native/foundation/NSString.h"
#include "native/foundation/NSTimeZone.h"
#include "native/foundation/NSTimer.h"
#include "native/foundation/NSValue.h"
#include "native/services/NSURL.h"

// Fills a sweep table with rows for the members of the Foundation value and run loop wrappers.
// Each block asks the table for a class entry and gives it named lambdas, whose parameter types
// select one exact overload. The wrapper calls sit inside the lambda bodies, so a call happens
// when its row is invoked, not where the row is written. The lambdas capture nothing, so rows
// share no C++ variables, though several reach state held by the process. Results are cast to
// void, so a row checks no returned value. The using-directive lets argument types such as NSArray
// go unqualified.
void addValueMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The reference matters: with a plain auto, the rows below would be added to a copy of the
    // class entry instead of the one the table returned. The enclosing braces end the life of the
    // name c, which lets the next block declare it again with another class type. The string in
    // the list is the parent class, NSObject here, and NSArray, NSString or NSValue for the
    // classes further down that extend those.
    auto& c = table.of<Cocoa::NSLocale>("NSLocale", {"NSObject"});
    // Takes a bare Objective-C reference plus a flag. The leading colons pick the runtime's global
    // id, which is a typedef for a pointer to struct objc_object, so this signature is the same as
    // the ones below that spell the pointer out. The object made is local to the lambda, so its
    // destructor runs before the row returns and teardown is exercised together with construction.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSLocale made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSLocale made{a0}; });
    c.function("CurrentLocale", []() { (void)Cocoa::NSLocale::CurrentLocale(); });
    c.function("AutoupdatingCurrentLocale", []() { (void)Cocoa::NSLocale::AutoupdatingCurrentLocale(); });
    c.function("SystemLocale", []() { (void)Cocoa::NSLocale::SystemLocale(); });
    c.method("LocaleIdentifier", [](const Cocoa::NSLocale& self) { (void)self.LocaleIdentifier(); });
    c.method("LocaleObject", [](const Cocoa::NSLocale& self, const std::string & a0) { (void)self.LocaleObject(a0); });
    // The second argument is a raw object pointer, which carries no C++ ownership: the lambda
    // neither retains nor releases it, so whoever invokes the row must keep the object alive for
    // the length of the call. The first argument is a string reference, which cannot be null, so
    // its unusual inputs are contents such as an empty string.
    c.method("DisplayName", [](const Cocoa::NSLocale& self, const std::string & a0, struct objc_object * a1) { (void)self.DisplayName(a0, a1); });
    c.function("CanonicalLocaleIdentifier", [](const std::string & a0) { (void)Cocoa::NSLocale::CanonicalLocaleIdentifier(a0); });
    c.function("Components", [](const std::string & a0) { (void)Cocoa::NSLocale::Components(a0); });
    // Takes a dictionary, while the row above takes a string, which matches Foundation's pair of
    // conversions between a locale identifier and its components. The two rows are not chained:
    // the dictionary arrives as an argument and is not the result of Components, so it may be
    // empty or hold unrelated keys, and the shared pointer itself may be null.
    c.function("LocaleID", [](const std::shared_ptr<NSDictionary> & a0) { (void)Cocoa::NSLocale::LocaleID(a0); });
    c.function("CharacterDirection", [](const std::string & a0) { (void)Cocoa::NSLocale::CharacterDirection(a0); });
    c.function("LineDirection", [](const std::string & a0) { (void)Cocoa::NSLocale::LineDirection(a0); });
    // The code is an unsigned 32-bit number on macOS, so a negative value cannot arrive: -1
    // converted to this type becomes 4294967295. The row below goes the opposite way, from a
    // string.
    c.function("LocaleIDFromWindowsLocaleCode", [](unsigned int a0) { (void)Cocoa::NSLocale::LocaleIDFromWindowsLocaleCode(a0); });
    c.function("WindowsLocaleCodeFromLocaleID", [](const std::string & a0) { (void)Cocoa::NSLocale::WindowsLocaleCodeFromLocaleID(a0); });
    c.function("AvailableLocaleIdentifiers", []() { (void)Cocoa::NSLocale::AvailableLocaleIdentifiers(); });
    c.function("CommonISOCurrencyCodes", []() { (void)Cocoa::NSLocale::CommonISOCurrencyCodes(); });
    c.function("ISOCountryCodes", []() { (void)Cocoa::NSLocale::ISOCountryCodes(); });
    c.function("ISOCurrencyCodes", []() { (void)Cocoa::NSLocale::ISOCurrencyCodes(); });
    c.function("ISOLanguageCodes", []() { (void)Cocoa::NSLocale::ISOLanguageCodes(); });
    c.function("PreferredLanguages", []() { (void)Cocoa::NSLocale::PreferredLanguages(); });
    // The constants from here to the end of the block are exposed as static functions, so the
    // trailing parentheses are essential. Without them the expression would merely name the
    // function, the cast to void would discard that name, and the row would compile without ever
    // calling the wrapper.
    c.function("NSBuddhistCalendar", []() { (void)Cocoa::NSLocale::NSBuddhistCalendar(); });
    c.function("NSChineseCalendar", []() { (void)Cocoa::NSLocale::NSChineseCalendar(); });
    c.function("NSGregorianCalendar", []() { (void)Cocoa::NSLocale::NSGregorianCalendar(); });
    c.function("NSHebrewCalendar", []() { (void)Cocoa::NSLocale::NSHebrewCalendar(); });
    c.function("NSIndianCalendar", []() { (void)Cocoa::NSLocale::NSIndianCalendar(); });
    c.function("NSIslamicCalendar", []() { (void)Cocoa::NSLocale::NSIslamicCalendar(); });
    c.function("NSIslamicCivilCalendar", []() { (void)Cocoa::NSLocale::NSIslamicCivilCalendar(); });
    c.function("NSISO8601Calendar", []() { (void)Cocoa::NSLocale::NSISO8601Calendar(); });
    c.function("NSJapaneseCalendar", []() { (void)Cocoa::NSLocale::NSJapaneseCalendar(); });
    c.function("NSPersianCalendar", []() { (void)Cocoa::NSLocale::NSPersianCalendar(); });
    c.function("NSRepublicOfChinaCalendar", []() { (void)Cocoa::NSLocale::NSRepublicOfChinaCalendar(); });
    c.function("NSLocaleAlternateQuotationBeginDelimiterKey", []() { (void)Cocoa::NSLocale::NSLocaleAlternateQuotationBeginDelimiterKey(); });
    c.function("NSLocaleAlternateQuotationEndDelimiterKey", []() { (void)Cocoa::NSLocale::NSLocaleAlternateQuotationEndDelimiterKey(); });
    c.function("NSLocaleCalendar", []() { (void)Cocoa::NSLocale::NSLocaleCalendar(); });
    c.function("NSLocaleCollationIdentifier", []() { (void)Cocoa::NSLocale::NSLocaleCollationIdentifier(); });
    c.function("NSLocaleCollatorIdentifier", []() { (void)Cocoa::NSLocale::NSLocaleCollatorIdentifier(); });
    c.function("NSLocaleCountryCode", []() { (void)Cocoa::NSLocale::NSLocaleCountryCode(); });
    c.function("NSLocaleCurrencyCode", []() { (void)Cocoa::NSLocale::NSLocaleCurrencyCode(); });
    c.function("NSLocaleCurrencySymbol", []() { (void)Cocoa::NSLocale::NSLocaleCurrencySymbol(); });
    c.function("NSLocaleDecimalSeparator", []() { (void)Cocoa::NSLocale::NSLocaleDecimalSeparator(); });
    c.function("NSLocaleExemplarCharacterSet", []() { (void)Cocoa::NSLocale::NSLocaleExemplarCharacterSet(); });
    c.function("NSLocaleGroupingSeparator", []() { (void)Cocoa::NSLocale::NSLocaleGroupingSeparator(); });
    c.function("NSLocaleIdentifier", []() { (void)Cocoa::NSLocale::NSLocaleIdentifier(); });
    c.function("NSLocaleLanguageCode", []() { (void)Cocoa::NSLocale::NSLocaleLanguageCode(); });
    c.function("NSLocaleMeasurementSystem", []() { (void)Cocoa::NSLocale::NSLocaleMeasurementSystem(); });
    c.function("NSLocaleQuotationBeginDelimiterKey", []() { (void)Cocoa::NSLocale::NSLocaleQuotationBeginDelimiterKey(); });
    c.function("NSLocaleQuotationEndDelimiterKey", []() { (void)Cocoa::NSLocale::NSLocaleQuotationEndDelimiterKey(); });
    c.function("NSLocaleScriptCode", []() { (void)Cocoa::NSLocale::NSLocaleScriptCode(); });
    c.function("NSLocaleUsesMetricSystem", []() { (void)Cocoa::NSLocale::NSLocaleUsesMetricSystem(); });
    c.function("NSLocaleVariantCode", []() { (void)Cocoa::NSLocale::NSLocaleVariantCode(); });
  }
  {
    // NSArray is given as the parent, and the rows here are the constructors, the factories and
    // the members that change the array. The methods take a non-const receiver because they modify
    // it; a const reference, as in the NSLocale block, would rule out calling a non-const member.
    auto& c = table.of<Cocoa::NSMutableArray>("NSMutableArray", {"NSArray"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSMutableArray made{a0, a1}; });
    // Empty braces select the default constructor. Empty parentheses would instead declare a local
    // function named made, and the row would compile without constructing anything.
    c.constructor("Constructor", []() { Cocoa::NSMutableArray made{}; });
    // Brace initialization rejects narrowing conversions, so the lambda's parameter type has to
    // suit the constructor's. An unsigned argument passes as it is, whereas a long variable would
    // not compile against an unsigned int parameter. This keeps a row from quietly testing a
    // truncated number.
    c.constructor("Constructor", [](unsigned int a0) { Cocoa::NSMutableArray made{a0}; });
    c.constructor("Constructor", [](const std::filesystem::path & a0) { Cocoa::NSMutableArray made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0) { Cocoa::NSMutableArray made{a0}; });
    // This row and the next differ only in the flag, and the number of arguments keeps them apart:
    // one argument reaches the array constructor, two reach the form with the flag. The raw
    // pointer row at the top also has a flag, but its first argument is an unmanaged pointer and
    // not a shared one, so the two do not compete.
    c.constructor("Constructor", [](const std::shared_ptr<NSArray> & a0) { Cocoa::NSMutableArray made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSArray> & a0, bool a1) { Cocoa::NSMutableArray made{a0, a1}; });
    // The vector can be empty, and its elements are shared pointers that may individually be null.
    // That is a different case from a null array pointer in the rows above: here the container
    // always exists and the gap is inside it. The vector of strings in the next row has no null
    // elements, just empty ones.
    c.constructor("Constructor", [](const std::vector<std::shared_ptr<NSObject>> & a0) { Cocoa::NSMutableArray made{a0}; });
    c.constructor("Constructor", [](const std::vector<std::string> & a0) { Cocoa::NSMutableArray made{a0}; });
    c.function("Create", []() { (void)Cocoa::NSMutableArray::Create(); });
    c.function("CreateWithArray", [](const std::shared_ptr<NSArray> & a0) { (void)Cocoa::NSMutableArray::CreateWithArray(a0); });
    c.function("CreateWithCapacity", [](unsigned int a0) { (void)Cocoa::NSMutableArray::CreateWithCapacity(a0); });
    c.function("CreateWithFile", [](const std::filesystem::path & a0) { (void)Cocoa::NSMutableArray::CreateWithFile(a0); });
    c.function("CreateWithObject", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSMutableArray::CreateWithObject(a0); });
    // Typed as a general object, while the constructor above asks for an NSURL. The compiler
    // therefore accepts an object of another class here, and whether it really is a URL can be
    // found out only at run time.
    c.function("CreateWithURL", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSMutableArray::CreateWithURL(a0); });
    c.function("CreateWithObjects", [](const std::vector<std::shared_ptr<NSObject>> & a0) { (void)Cocoa::NSMutableArray::CreateWithObjects(a0); });
    // The static type of the argument decides between the two Append overloads. A shared pointer
    // to NSArray matches this one exactly, and a shared pointer to NSObject matches the next. An
    // array held through an NSObject pointer would go to the second overload, because the choice
    // is made at compile time and ignores the object's real class.
    c.method("Append", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSArray> & a0) { (void)self.Append(a0); });
    c.method("Append", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSObject> & a0) { (void)self.Append(a0); });
    // Pairs an array with an index set, while the next row pairs one object with one position. In
    // Foundation the bulk form needs as many indexes as objects, and the single form accepts a
    // position up to and including the count: with 3 elements, 3 appends and 4 is out of range.
    // Nothing in the lambdas relates the arguments to the receiver's length, so such mismatches
    // can reach the wrapper.
    c.method("Insert", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSIndexSet> & a1) { (void)self.Insert(a0, a1); });
    c.method("Insert", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSObject> & a0, unsigned int a1) { (void)self.Insert(a0, a1); });
    // First of six Remove overloads, told apart by argument type and count. A range such as
    // location 1, length 2 selects this one, a bare unsigned 1 selects the overload that takes an
    // index, and an object followed by a range selects the two-argument form. Changing a lambda's
    // parameter type can silently move the row to another overload while its label stays Remove.
    c.method("Remove", [](Cocoa::NSMutableArray& self, Cocoa::NSRange a0) { (void)self.Remove(a0); });
    c.method("Remove", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSArray> & a0) { (void)self.Remove(a0); });
    c.method("Remove", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSIndexSet> & a0) { (void)self.Remove(a0); });
    c.method("Remove", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSObject> & a0) { (void)self.Remove(a0); });
    c.method("Remove", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSObject> & a0, Cocoa::NSRange a1) { (void)self.Remove(a0, a1); });
    c.method("Remove", [](Cocoa::NSMutableArray& self, unsigned int a0) { (void)self.Remove(a0); });
    c.method("RemoveAll", [](Cocoa::NSMutableArray& self) { (void)self.RemoveAll(); });
    // Foundation's identical variants match by address, while the plain removal of an object uses
    // isEqual. Two separate strings with the same text are therefore equal for Remove but not for
    // RemoveIdentical. The second row limits the search to a range, which may reach past the end
    // of the array.
    c.method("RemoveIdentical", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSObject> & a0) { (void)self.RemoveIdentical(a0); });
    c.method("RemoveIdentical", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSObject> & a0, Cocoa::NSRange a1) { (void)self.RemoveIdentical(a0, a1); });
    c.method("RemoveLast", [](Cocoa::NSMutableArray& self) { (void)self.RemoveLast(); });
    // Five overloads share this name. The two that start with a range differ in the trailing
    // second range, which in Foundation picks a slice of the replacement array. Lengths need not
    // agree there: replacing a range of length 2 with a slice of length 3 makes the array one
    // element longer. The index set form, by contrast, needs equal counts.
    c.method("Replace", [](Cocoa::NSMutableArray& self, Cocoa::NSRange a0, const std::shared_ptr<NSArray> & a1) { (void)self.Replace(a0, a1); });
    c.method("Replace", [](Cocoa::NSMutableArray& self, Cocoa::NSRange a0, const std::shared_ptr<NSArray> & a1, Cocoa::NSRange a2) { (void)self.Replace(a0, a1, a2); });
    c.method("Replace", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSArray> & a0) { (void)self.Replace(a0); });
    c.method("Replace", [](Cocoa::NSMutableArray& self, const std::shared_ptr<NSIndexSet> & a0, const std::shared_ptr<NSArray> & a1) { (void)self.Replace(a0, a1); });
    c.method("Replace", [](Cocoa::NSMutableArray& self, unsigned int a0, const std::shared_ptr<NSObject> & a1) { (void)self.Replace(a0, a1); });
  }
  {
    auto& c = table.of<Cocoa::NSMutableCharacterSet>("NSMutableCharacterSet", {"NSCharacterSet"});
    c.constructor("Constructor", []() { Cocoa::NSMutableCharacterSet made{}; });
    // Calling the factories through NSMutableCharacterSet matters where the parent class declares
    // a function of the same name: lookup starts in the mutable class, and its own declaration
    // hides the inherited one. Qualifying the call with NSCharacterSet would name the parent's
    // function instead.
    c.function("AlphanumericCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::AlphanumericCharacterSet(); });
    c.function("CapitalizedLetterCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::CapitalizedLetterCharacterSet(); });
    c.function("ControlCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::ControlCharacterSet(); });
    c.function("DecimalDigitCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::DecimalDigitCharacterSet(); });
    c.function("DecomposableCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::DecomposableCharacterSet(); });
    c.function("IllegalCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::IllegalCharacterSet(); });
    c.function("LetterCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::LetterCharacterSet(); });
    c.function("LowercaseLetterCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::LowercaseLetterCharacterSet(); });
    c.function("NewlineCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::NewlineCharacterSet(); });
    c.function("NonBaseCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::NonBaseCharacterSet(); });
    c.function("PunctuationCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::PunctuationCharacterSet(); });
    c.function("SymbolCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::SymbolCharacterSet(); });
    c.function("UppercaseLetterCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::UppercaseLetterCharacterSet(); });
    c.function("WhitespaceAndNewlineCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::WhitespaceAndNewlineCharacterSet(); });
    c.function("WhitespaceCharacterSet", []() { (void)Cocoa::NSMutableCharacterSet::WhitespaceCharacterSet(); });
    // Foundation reads such data as one bit per character, with character n at byte n / 8 and bit
    // n % 8. The letter A, number 65, is therefore bit 1 of byte 8. Data of an unexpected length
    // is the interesting input, besides a null pointer.
    c.function("CharacterSetWithBitmapRepresentation", [](const std::shared_ptr<NSData> & a0) { (void)Cocoa::NSMutableCharacterSet::CharacterSetWithBitmapRepresentation(a0); });
    c.function("CharacterSetWithCharactersInString", [](const std::string & a0) { (void)Cocoa::NSMutableCharacterSet::CharacterSetWithCharactersInString(a0); });
    c.function("CharacterSetWithContentsOfFile", [](const std::filesystem::path & a0) { (void)Cocoa::NSMutableCharacterSet::CharacterSetWithContentsOfFile(a0); });
    // A character range is a first code point and a count, not a first and a last: location 65
    // with length 26 covers A to Z. A length of zero names no characters. The range overloads of
    // AddCharacters and RemoveCharacters below take the same type.
    c.function("CharacterSetWithRange", [](Cocoa::NSRange a0) { (void)Cocoa::NSMutableCharacterSet::CharacterSetWithRange(a0); });
    c.method("AddCharacters", [](Cocoa::NSMutableCharacterSet& self, Cocoa::NSRange a0) { (void)self.AddCharacters(a0); });
    c.method("AddCharacters", [](Cocoa::NSMutableCharacterSet& self, const std::string & a0) { (void)self.AddCharacters(a0); });
    // Accepts a raw object pointer, while RemoveCharactersInString at the end of the block takes a
    // shared pointer to NSString. The static type here does not even promise a string, and the
    // caller keeps responsibility for the object's lifetime.
    c.method("AddCharactersInString", [](Cocoa::NSMutableCharacterSet& self, struct objc_object * a0) { (void)self.AddCharactersInString(a0); });
    // The two longer names and the shorter Intersect and Union take the same argument type, yet
    // each has its own row: they are separate members, and calling one does not show that the
    // other links or behaves. The change is made to the receiver, so the argument set is an input
    // and may be the empty set. Intersecting with an empty set leaves nothing, while a union with
    // it changes nothing.
    c.method("FormIntersectionWithCharacterSet", [](Cocoa::NSMutableCharacterSet& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.FormIntersectionWithCharacterSet(a0); });
    c.method("FormUnionWithCharacterSet", [](Cocoa::NSMutableCharacterSet& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.FormUnionWithCharacterSet(a0); });
    c.method("Intersect", [](Cocoa::NSMutableCharacterSet& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.Intersect(a0); });
    c.method("Union", [](Cocoa::NSMutableCharacterSet& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.Union(a0); });
    c.method("Invert", [](Cocoa::NSMutableCharacterSet& self) { (void)self.Invert(); });
    c.method("RemoveCharacters", [](Cocoa::NSMutableCharacterSet& self, Cocoa::NSRange a0) { (void)self.RemoveCharacters(a0); });
    c.method("RemoveCharacters", [](Cocoa::NSMutableCharacterSet& self, const std::string & a0) { (void)self.RemoveCharacters(a0); });
    c.method("RemoveCharactersInString", [](Cocoa::NSMutableCharacterSet& self, const std::shared_ptr<NSString> & a0) { (void)self.RemoveCharactersInString(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSMutableDictionary>("NSMutableDictionary", {"NSDictionary"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSMutableDictionary made{a0, a1}; });
    // The number is a signed long, unlike the unsigned int of the matching NSMutableArray
    // constructor. A value of -1 thus arrives as -1, where the array version would see 4294967295.
    // CreateWithCapacity below is signed in the same way, so negative input is a real case for
    // both.
    c.constructor("Constructor", [](long a0) { Cocoa::NSMutableDictionary made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSDictionary> & a0) { Cocoa::NSMutableDictionary made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSDictionary> & a0, bool a1) { Cocoa::NSMutableDictionary made{a0, a1}; });
    // The two vectors are independent arguments and nothing in the lambda compares their sizes.
    // Foundation needs as many objects as keys, so 2 entries against 1 is an input the wrapper can
    // meet. Either vector may also contain null pointers, while CreateWithObjects further down
    // takes the same pair.
    c.constructor("Constructor", [](const std::vector<std::shared_ptr<NSObject>> & a0, const std::vector<std::shared_ptr<NSObject>> & a1) { Cocoa::NSMutableDictionary made{a0, a1}; });
    c.constructor("Constructor", [](const std::filesystem::path & a0) { Cocoa::NSMutableDictionary made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0) { Cocoa::NSMutableDictionary made{a0}; });
    c.function("Create", []() { (void)Cocoa::NSMutableDictionary::Create(); });
    c.function("CreateWithCapacity", [](long a0) { (void)Cocoa::NSMutableDictionary::CreateWithCapacity(a0); });
    c.function("CreateWithDictionary", [](const std::shared_ptr<NSDictionary> & a0) { (void)Cocoa::NSMutableDictionary::CreateWithDictionary(a0); });
    c.function("CreateWithFile", [](const std::filesystem::path & a0) { (void)Cocoa::NSMutableDictionary::CreateWithFile(a0); });
    c.function("CreateWithURL", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSMutableDictionary::CreateWithURL(a0); });
    c.function("CreateWithObject", [](struct objc_object * a0, struct objc_object * a1) { (void)Cocoa::NSMutableDictionary::CreateWithObject(a0, a1); });
    c.function("CreateWithObjects", [](const std::vector<std::shared_ptr<NSObject>> & a0, const std::vector<std::shared_ptr<NSObject>> & a1) { (void)Cocoa::NSMutableDictionary::CreateWithObjects(a0, a1); });
    // Two raw pointers and a mutable receiver, so the compiler cannot tell the two arguments apart
    // by type. Swapping a0 and a1 would still compile and would exchange their roles, so their
    // order must be kept when the row is edited.
    c.method("Value", [](Cocoa::NSMutableDictionary& self, struct objc_object * a0, struct objc_object * a1) { (void)self.Value(a0, a1); });
    c.method("AddEntries", [](Cocoa::NSMutableDictionary& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.AddEntries(a0); });
    c.method("Operator_Add", [](Cocoa::NSMutableDictionary& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.Operator_Add(a0); });
    // The overload for several entries takes a shared pointer to NSArray and the next takes one
    // raw object pointer. Passing an array as a raw pointer would select the second, which would
    // then receive the array as its single argument.
    c.method("Remove", [](Cocoa::NSMutableDictionary& self, const std::shared_ptr<NSArray> & a0) { (void)self.Remove(a0); });
    c.method("Remove", [](Cocoa::NSMutableDictionary& self, struct objc_object * a0) { (void)self.Remove(a0); });
    c.method("RemoveAll", [](Cocoa::NSMutableDictionary& self) { (void)self.RemoveAll(); });
    c.method("Clear", [](Cocoa::NSMutableDictionary& self) { (void)self.Clear(); });
    c.method("Replace", [](Cocoa::NSMutableDictionary& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.Replace(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSMutableIndexSet>("NSMutableIndexSet", {"NSIndexSet"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSMutableIndexSet made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSMutableIndexSet made{}; });
    // A single signed number builds the set here, while CreateWithIndex below takes an unsigned
    // int. Negative values can therefore reach the constructor and the long overloads of Add and
    // Remove, but not that factory. The factory's unsigned type also stops at 4294967295, well
    // short of the largest 64-bit index.
    c.constructor("Constructor", [](long a0) { Cocoa::NSMutableIndexSet made{a0}; });
    c.constructor("Constructor", [](Cocoa::NSRange a0) { Cocoa::NSMutableIndexSet made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSIndexSet> & a0) { Cocoa::NSMutableIndexSet made{a0}; });
    c.function("Create", []() { (void)Cocoa::NSMutableIndexSet::Create(); });
    c.function("CreateWithIndex", [](unsigned int a0) { (void)Cocoa::NSMutableIndexSet::CreateWithIndex(a0); });
    c.function("CreateWithRange", [](Cocoa::NSRange a0) { (void)Cocoa::NSMutableIndexSet::CreateWithRange(a0); });
    // Add and Remove mirror each other with three overloads: a range, one index and another index
    // set. A range counts from its location, so location 4 with length 3 stands for the indexes 4,
    // 5 and 6. Adding an index already present leaves a set unchanged, since a set holds no
    // duplicates.
    c.method("Add", [](Cocoa::NSMutableIndexSet& self, Cocoa::NSRange a0) { (void)self.Add(a0); });
    c.method("Add", [](Cocoa::NSMutableIndexSet& self, long a0) { (void)self.Add(a0); });
    c.method("Add", [](Cocoa::NSMutableIndexSet& self, const std::shared_ptr<NSIndexSet> & a0) { (void)self.Add(a0); });
    c.method("Remove", [](Cocoa::NSMutableIndexSet& self, Cocoa::NSRange a0) { (void)self.Remove(a0); });
    c.method("Remove", [](Cocoa::NSMutableIndexSet& self, long a0) { (void)self.Remove(a0); });
    c.method("Remove", [](Cocoa::NSMutableIndexSet& self, const std::shared_ptr<NSIndexSet> & a0) { (void)self.Remove(a0); });
    c.method("RemoveAll", [](Cocoa::NSMutableIndexSet& self) { (void)self.RemoveAll(); });
    // The start is unsigned but the shift is signed, because indexes can move either way. In
    // Foundation's terms, a set of 1, 5 and 6 shifted from 5 by 2 becomes 1, 7 and 8, and shifted
    // from 5 by -2 becomes 1, 3 and 4. Making the second parameter unsigned would lose the
    // downward case.
    c.method("Shift", [](Cocoa::NSMutableIndexSet& self, unsigned int a0, long a1) { (void)self.Shift(a0, a1); });
  }
  {
    auto& c = table.of<Cocoa::NSMutableString>("NSMutableString", {"NSString"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSMutableString made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSMutableString made{}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSString> & a0) { Cocoa::NSMutableString made{a0}; });
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSMutableString made{a0}; });
    // The encoding type is nested in NSString, so the mutable class borrows the same enumeration
    // and does not define another. The text arrives as a std::string, which is a run of bytes
    // carrying no encoding of its own; this second argument is what can say how to read them.
    c.constructor("Constructor", [](const std::string & a0, Cocoa::NSString::NSStringEncoding a1) { Cocoa::NSMutableString made{a0, a1}; });
    c.constructor("Constructor", [](unsigned int a0) { Cocoa::NSMutableString made{a0}; });
    c.function("Create", []() { (void)Cocoa::NSMutableString::Create(); });
    c.function("CreateWithCapacity", [](unsigned int a0) { (void)Cocoa::NSMutableString::CreateWithCapacity(a0); });
    c.function("CreateWithString", [](const std::shared_ptr<NSString> & a0) { (void)Cocoa::NSMutableString::CreateWithString(a0); });
    c.function("CreateWithString", [](const std::string & a0) { (void)Cocoa::NSMutableString::CreateWithString(a0); });
    c.method("Append", [](Cocoa::NSMutableString& self, const std::shared_ptr<NSString> & a0) { (void)self.Append(a0); });
    c.method("Append", [](Cocoa::NSMutableString& self, const std::string & a0) { (void)self.Append(a0); });
    // Foundation counts positions in UTF-16 units, while the size of a std::string is in bytes. An
    // emoji such as U+1F600 takes 2 units but 4 bytes in UTF-8, so an offset computed from the
    // std::string may be wrong or past the end. The same holds for the ranges of Delete and
    // Replace below.
    c.method("Insert", [](Cocoa::NSMutableString& self, const std::string & a0, unsigned int a1) { (void)self.Insert(a0, a1); });
    c.method("Delete", [](Cocoa::NSMutableString& self, Cocoa::NSRange a0) { (void)self.Delete(a0); });
    c.method("Replace", [](Cocoa::NSMutableString& self, Cocoa::NSRange a0, const std::string & a1) { (void)self.Replace(a0, a1); });
    // An ordinary method with an operator-like name, so it has to be called by name: writing a
    // plus sign between two strings would look for a C++ operator instead and would not exercise
    // this member.
    c.method("Operator_Add", [](Cocoa::NSMutableString& self, const std::shared_ptr<NSString> & a0) { (void)self.Operator_Add(a0); });
  }
  {
    // Foundation has one shared null object, but the wrapper is a normal C++ class and can be
    // built several times. The two rows cover wrapping a given reference and building from
    // nothing. This object is distinct from a null pointer: it can be stored in a collection,
    // which nil cannot.
    auto& c = table.of<Cocoa::NSNull>("NSNull", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSNull made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSNull made{}; });
  }
  {
    auto& c = table.of<Cocoa::NSNumber>("NSNumber", {"NSValue"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSNumber made{a0, a1}; });
    // The next ten one-argument constructors differ only in arithmetic type, so the lambda's
    // parameter type is the entire selection. A literal would not do: 1 is an int and would reach
    // only the int overload. Signed char is listed on its own because plain char is a distinct
    // type, and a plain char argument would be promoted to int.
    c.constructor("Constructor", [](bool a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](double a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](signed char a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](unsigned char a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](short a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](unsigned short a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](int a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](unsigned int a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](long a0) { Cocoa::NSNumber made{a0}; });
    c.constructor("Constructor", [](unsigned long a0) { Cocoa::NSNumber made{a0}; });
    // The string says how the bytes are to be read, in the manner of an Objective-C type encoding,
    // where i is a 4-byte int and q an 8-byte integer. A block shorter than its encoding implies
    // is thus a possible input, since the lambda passes both through without comparing them. The
    // same pair returns in CreateWithBytes.
    c.constructor("Constructor", [](const std::shared_ptr<MemoryBlock> & a0, const std::string & a1) { Cocoa::NSNumber made{a0, a1}; });
    // These factories carry the type in their name and not in an overload set, so an argument of
    // another arithmetic type would be converted silently instead of picking a different function.
    // The lambda parameters therefore repeat each function's type, which keeps the boundary values
    // intact. For example, 255 fits the unsigned 8-bit factory but not the signed one, which ends
    // at 127.
    c.function("CreateWithBoolean", [](bool a0) { (void)Cocoa::NSNumber::CreateWithBoolean(a0); });
    c.function("CreateWithDouble", [](double a0) { (void)Cocoa::NSNumber::CreateWithDouble(a0); });
    c.function("CreateWithInt8", [](signed char a0) { (void)Cocoa::NSNumber::CreateWithInt8(a0); });
    c.function("CreateWithUInt8", [](unsigned char a0) { (void)Cocoa::NSNumber::CreateWithUInt8(a0); });
    c.function("CreateWithInt16", [](short a0) { (void)Cocoa::NSNumber::CreateWithInt16(a0); });
    c.function("CreateWithUInt16", [](unsigned short a0) { (void)Cocoa::NSNumber::CreateWithUInt16(a0); });
    c.function("CreateWithInt32", [](int a0) { (void)Cocoa::NSNumber::CreateWithInt32(a0); });
    c.function("CreateWithUInt32", [](unsigned int a0) { (void)Cocoa::NSNumber::CreateWithUInt32(a0); });
    c.function("CreateWithInt64", [](long a0) { (void)Cocoa::NSNumber::CreateWithInt64(a0); });
    c.function("CreateWithUInt64", [](unsigned long a0) { (void)Cocoa::NSNumber::CreateWithUInt64(a0); });
    // Takes long just as CreateWithInt64 does, since both are 64 bits wide on 64-bit macOS. The
    // unsigned factory above is needed for the upper half of the range: 18446744073709551615 fits
    // unsigned long, while long ends at 9223372036854775807.
    c.function("CreateWithInteger", [](long a0) { (void)Cocoa::NSNumber::CreateWithInteger(a0); });
    c.function("CreateWithBytes", [](const std::shared_ptr<MemoryBlock> & a0, const std::string & a1) { (void)Cocoa::NSNumber::CreateWithBytes(a0, a1); });
    // The accessors take no arguments, so what varies is the receiver. The type asked for need not
    // be the type stored: a number holding 300 lies outside the signed 8-bit range of -128 to 127,
    // and 2.5 has no exact integer form. Those conversions are the edge cases for the narrower
    // accessors.
    c.method("BooleanValue", [](const Cocoa::NSNumber& self) { (void)self.BooleanValue(); });
    c.method("DoubleValue", [](const Cocoa::NSNumber& self) { (void)self.DoubleValue(); });
    c.method("SingleValue", [](const Cocoa::NSNumber& self) { (void)self.SingleValue(); });
    c.method("Int8Value", [](const Cocoa::NSNumber& self) { (void)self.Int8Value(); });
    c.method("UInt8Value", [](const Cocoa::NSNumber& self) { (void)self.UInt8Value(); });
    c.method("Int16Value", [](const Cocoa::NSNumber& self) { (void)self.Int16Value(); });
    c.method("UInt16Value", [](const Cocoa::NSNumber& self) { (void)self.UInt16Value(); });
    c.method("Int32Value", [](const Cocoa::NSNumber& self) { (void)self.Int32Value(); });
    c.method("UInt32Value", [](const Cocoa::NSNumber& self) { (void)self.UInt32Value(); });
    c.method("Int64Value", [](const Cocoa::NSNumber& self) { (void)self.Int64Value(); });
    c.method("UInt64Value", [](const Cocoa::NSNumber& self) { (void)self.UInt64Value(); });
    c.method("IntegerValue", [](const Cocoa::NSNumber& self) { (void)self.IntegerValue(); });
    c.method("StringValue", [](const Cocoa::NSNumber& self) { (void)self.StringValue(); });
    c.method("Compare", [](const Cocoa::NSNumber& self, const std::shared_ptr<NSNumber> & a0) { (void)self.Compare(a0); });
    c.method("Operator_Compare", [](const Cocoa::NSNumber& self, const std::shared_ptr<NSNumber> & a0) { (void)self.Operator_Compare(a0); });
    c.method("Description1", [](const Cocoa::NSNumber& self, const std::shared_ptr<NSObject> & a0) { (void)self.Description1(a0); });
    c.method("GetObjcType", [](const Cocoa::NSNumber& self) { (void)self.GetObjcType(); });
    c.method("VariantValue", [](const Cocoa::NSNumber& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSPipe>("NSPipe", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPipe made{a0, a1}; });
    // Foundation opens a pair of file descriptors for each new pipe. The result is dropped at
    // once, so giving them back depends on the destruction of the returned value inside this row.
    // ReadHandle and WriteHandle then look at the two ends of a pipe supplied as the receiver.
    c.function("NewPipe", []() { (void)Cocoa::NSPipe::NewPipe(); });
    c.method("ReadHandle", [](const Cocoa::NSPipe& self) { (void)self.ReadHandle(); });
    c.method("WriteHandle", [](const Cocoa::NSPipe& self) { (void)self.WriteHandle(); });
  }
  {
    // A single constructor row is all this class has, but the type matters further on: NSRunLoop
    // takes a port in AddPort and RemovePort. NSPredicate and NSTimer are similar, serving as
    // arguments to the NSSet and NSRunLoop rows.
    auto& c = table.of<Cocoa::NSPort>("NSPort", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPort made{a0, a1}; });
  }
  {
    auto& c = table.of<Cocoa::NSPredicate>("NSPredicate", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPredicate made{a0, a1}; });
  }
  {
    auto& c = table.of<Cocoa::NSRunLoop>("NSRunLoop", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSRunLoop made{a0, a1}; });
    c.function("Current", []() { (void)Cocoa::NSRunLoop::Current(); });
    c.function("Main", []() { (void)Cocoa::NSRunLoop::Main(); });
    c.function("NSDefaultRunLoopMode", []() { (void)Cocoa::NSRunLoop::NSDefaultRunLoopMode(); });
    c.function("NSRunLoopCommonModes", []() { (void)Cocoa::NSRunLoop::NSRunLoopCommonModes(); });
    // In Foundation, a run loop waits for input in the given mode until the date passes, so the
    // date bounds the time this row can take. A date in the past returns promptly, and one far in
    // the future can hold the thread. The mode is a plain string and need not name a mode that has
    // sources.
    c.method("AcceptInput", [](Cocoa::NSRunLoop& self, const std::string & a0, const std::shared_ptr<NSDate> & a1) { (void)self.AcceptInput(a0, a1); });
    c.method("AddPort", [](Cocoa::NSRunLoop& self, const std::shared_ptr<NSPort> & a0, const std::string & a1) { (void)self.AddPort(a0, a1); });
    c.method("AddTimer", [](Cocoa::NSRunLoop& self, const std::shared_ptr<NSTimer> & a0, const std::string & a1) { (void)self.AddTimer(a0, a1); });
    // The selector travels as text, so the compiler cannot check that the target implements it. In
    // Foundation a pending request is cancelled by the same selector, target and argument it was
    // scheduled with, which is why this row shares its first three parameter types with
    // PerformSelector below. CancelPerformSelectors takes the target alone.
    c.method("CancelPerformSelector", [](Cocoa::NSRunLoop& self, const std::string & a0, const std::shared_ptr<NSObject> & a1, const std::shared_ptr<NSObject> & a2) { (void)self.CancelPerformSelector(a0, a1, a2); });
    c.method("CancelPerformSelectors", [](Cocoa::NSRunLoop& self, const std::shared_ptr<NSObject> & a0) { (void)self.CancelPerformSelectors(a0); });
    c.method("CFRunLoop", [](const Cocoa::NSRunLoop& self) { (void)self.CFRunLoop(); });
    c.method("CurrentMode", [](const Cocoa::NSRunLoop& self) { (void)self.CurrentMode(); });
    c.method("LimitDate", [](Cocoa::NSRunLoop& self, const std::string & a0) { (void)self.LimitDate(a0); });
    // The last two arguments are an unsigned order and a list of modes. Foundation performs
    // requests with lower order values first, and runs them only while the loop is in one of the
    // listed modes, so an empty list leaves no mode in which the request could fire.
    c.method("PerformSelector", [](Cocoa::NSRunLoop& self, const std::string & a0, const std::shared_ptr<NSObject> & a1, const std::shared_ptr<NSObject> & a2, unsigned int a3, const std::vector<std::string> & a4) { (void)self.PerformSelector(a0, a1, a2, a3, a4); });
    c.method("RemovePort", [](Cocoa::NSRunLoop& self, const std::shared_ptr<NSPort> & a0, const std::string & a1) { (void)self.RemovePort(a0, a1); });
    // Has no time limit. Foundation's run returns at once when the loop has no sources or timers,
    // but may otherwise never return, so ports and timers left on the same loop by other rows
    // affect it. The next two overloads take a date, and the last also a mode, which gives them a
    // bound.
    c.method("Run", [](Cocoa::NSRunLoop& self) { (void)self.Run(); });
    c.method("Run", [](Cocoa::NSRunLoop& self, const std::shared_ptr<NSDate> & a0) { (void)self.Run(a0); });
    c.method("Run", [](Cocoa::NSRunLoop& self, const std::string & a0, const std::shared_ptr<NSDate> & a1) { (void)self.Run(a0, a1); });
  }
  {
    auto& c = table.of<Cocoa::NSSet>("NSSet", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSSet made{a0, a1}; });
    // An array, a vector and another set can each supply the members. Duplicates collapse in every
    // case because membership in a set is unique: an array holding a, b and a gives a set of 2.
    // The later overload with a flag differs from the plain set copy by argument count.
    c.constructor("Constructor", [](const std::shared_ptr<NSArray> & a0) { Cocoa::NSSet made{a0}; });
    c.constructor("Constructor", [](const std::vector<std::shared_ptr<NSObject>> & a0) { Cocoa::NSSet made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSSet> & a0) { Cocoa::NSSet made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSSet> & a0, bool a1) { Cocoa::NSSet made{a0, a1}; });
    c.function("Create", []() { (void)Cocoa::NSSet::Create(); });
    c.function("CreateWithArray", [](const std::shared_ptr<NSArray> & a0) { (void)Cocoa::NSSet::CreateWithArray(a0); });
    c.function("CreateWithObject", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSSet::CreateWithObject(a0); });
    c.function("CreateWithObjects", [](const std::vector<std::shared_ptr<NSObject>> & a0) { (void)Cocoa::NSSet::CreateWithObjects(a0); });
    c.function("CreateWithSet", [](const std::shared_ptr<NSSet> & a0) { (void)Cocoa::NSSet::CreateWithSet(a0); });
    c.method("AllObjects", [](const Cocoa::NSSet& self) { (void)self.AllObjects(); });
    c.method("AnyObject", [](const Cocoa::NSSet& self) { (void)self.AnyObject(); });
    // Foundation decides membership by isEqual and hash, not by address, so a different object
    // with equal content counts as contained. The argument is a general object pointer and may
    // refer to something of a class unlike the members.
    c.method("ContainsObject", [](const Cocoa::NSSet& self, const std::shared_ptr<NSObject> & a0) { (void)self.ContainsObject(a0); });
    c.method("Count", [](const Cocoa::NSSet& self) { (void)self.Count(); });
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSSet made{a0, a1}; });
    c.method("Description", [](const Cocoa::NSSet& self, const std::shared_ptr<NSObject> & a0) { (void)self.Description(a0); });
    c.method("Enumerator", [](const Cocoa::NSSet& self) { (void)self.Enumerator(); });
    c.method("FilteredSet", [](const Cocoa::NSSet& self, const std::shared_ptr<NSPredicate> & a0) { (void)self.FilteredSet(a0); });
    // Both operands are sets, and the empty set is the case to watch: it is a subset of every set,
    // itself included, yet it intersects none. IsSubsetOf also depends on direction, so a set of 1
    // and 2 is a subset of 1, 2 and 3, but not the reverse.
    c.method("Intersects", [](const Cocoa::NSSet& self, const std::shared_ptr<NSSet> & a0) { (void)self.Intersects(a0); });
    c.method("IsEqual", [](const Cocoa::NSSet& self, const std::shared_ptr<NSSet> & a0) { (void)self.IsEqual(a0); });
    c.method("IsSubsetOf", [](const Cocoa::NSSet& self, const std::shared_ptr<NSSet> & a0) { (void)self.IsSubsetOf(a0); });
    // The receiver is const although the messages sent can change the members: const covers the
    // wrapper, not the objects it refers to. The second overload adds one argument for the
    // selector, so a selector that takes none belongs with the first.
    c.method("MakeObjectsPerformSelector", [](const Cocoa::NSSet& self, const std::string & a0) { (void)self.MakeObjectsPerformSelector(a0); });
    c.method("MakeObjectsPerformSelector", [](const Cocoa::NSSet& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.MakeObjectsPerformSelector(a0, a1); });
    // The three adding methods leave the receiver alone, as the const reference shows, and their
    // results are what gets discarded here. Adding 2 and 3 to a set of 1 and 2 yields 1, 2 and 3,
    // since the shared member is not repeated.
    c.method("SetByAddingObject", [](const Cocoa::NSSet& self, const std::shared_ptr<NSObject> & a0) { (void)self.SetByAddingObject(a0); });
    c.method("SetByAddingObjectsFromArray", [](const Cocoa::NSSet& self, const std::shared_ptr<NSArray> & a0) { (void)self.SetByAddingObjectsFromArray(a0); });
    c.method("SetByAddingObjectsFromSet", [](const Cocoa::NSSet& self, const std::shared_ptr<NSSet> & a0) { (void)self.SetByAddingObjectsFromSet(a0); });
    // In Foundation this array holds sort descriptors, not the objects to be sorted. Its static
    // type says just NSArray, so elements of another class compile and can be rejected only at run
    // time.
    c.method("SortedArray", [](const Cocoa::NSSet& self, const std::shared_ptr<NSArray> & a0) { (void)self.SortedArray(a0); });
    c.method("Value", [](const Cocoa::NSSet& self, const std::string & a0) { (void)self.Value(a0); });
    c.method("Value", [](const Cocoa::NSSet& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.Value(a0, a1); });
  }
  {
    auto& c = table.of<Cocoa::NSString>("NSString", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSString made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSString made{}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSString> & a0) { Cocoa::NSString made{a0}; });
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSString made{a0}; });
    // A byte string plus an encoding, so the pair may disagree: the single byte E9 is the letter é
    // in Latin-1 but an incomplete sequence in UTF-8. The one-argument constructor above has no
    // encoding parameter through which a caller could say so.
    c.constructor("Constructor", [](const std::string & a0, Cocoa::NSString::NSStringEncoding a1) { Cocoa::NSString made{a0, a1}; });
    c.function("Create", []() { (void)Cocoa::NSString::Create(); });
    c.function("CreateWithString", [](const std::shared_ptr<NSString> & a0) { (void)Cocoa::NSString::CreateWithString(a0); });
    c.function("CreateWithString", [](const std::string & a0) { (void)Cocoa::NSString::CreateWithString(a0); });
    c.function("AvailableStringEncodings", []() { (void)Cocoa::NSString::AvailableStringEncodings(); });
    c.function("LocalizedNameOfStringEncoding", [](Cocoa::NSString::NSStringEncoding a0) { (void)Cocoa::NSString::LocalizedNameOfStringEncoding(a0); });
    c.method("StringValue", [](const Cocoa::NSString& self) { (void)self.StringValue(); });
    c.method("VariantValue", [](const Cocoa::NSString& self) { (void)self.VariantValue(); });
    c.method("CanBeConverted", [](const Cocoa::NSString& self, Cocoa::NSString::NSStringEncoding a0) { (void)self.CanBeConverted(a0); });
    c.method("FastestEncoding", [](const Cocoa::NSString& self) { (void)self.FastestEncoding(); });
    c.method("SmallestEncoding", [](const Cocoa::NSString& self) { (void)self.SmallestEncoding(); });
    // The encoding is a parameter because a byte count has no meaning without it. The single
    // character é is 1 UTF-16 unit, 1 byte in Latin-1 and 2 bytes in UTF-8. Foundation separates
    // the exact count from an upper bound, which is cheap to compute and may be larger, so the two
    // rows need not agree.
    c.method("LenB", [](const Cocoa::NSString& self, Cocoa::NSString::NSStringEncoding a0) { (void)self.LenB(a0); });
    c.method("MaxLenB", [](const Cocoa::NSString& self, Cocoa::NSString::NSStringEncoding a0) { (void)self.MaxLenB(a0); });
    c.method("BooleanValue", [](const Cocoa::NSString& self) { (void)self.BooleanValue(); });
    c.method("DoubleValue", [](const Cocoa::NSString& self) { (void)self.DoubleValue(); });
    c.method("SingleValue", [](const Cocoa::NSString& self) { (void)self.SingleValue(); });
    c.method("IntegerValue", [](const Cocoa::NSString& self) { (void)self.IntegerValue(); });
    c.method("Int64Value", [](const Cocoa::NSString& self) { (void)self.Int64Value(); });
    c.method("PropertyList", [](const Cocoa::NSString& self) { (void)self.PropertyList(); });
    // Three overloads that grow by arguments: the string alone, then an option mask, then a range
    // and a locale object as well. The range applies to the receiver and not to the argument, so
    // it is the receiver's length that limits it.
    c.method("Compare", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.Compare(a0); });
    c.method("Compare", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0, unsigned int a1) { (void)self.Compare(a0, a1); });
    c.method("Compare", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0, unsigned int a1, Cocoa::NSRange a2, const std::shared_ptr<NSObject> & a3) { (void)self.Compare(a0, a1, a2, a3); });
    c.method("CompareCaseInsensitive", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.CompareCaseInsensitive(a0); });
    c.method("CompareLocalized", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.CompareLocalized(a0); });
    c.method("CompareLocalizedCaseInsensitive", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.CompareLocalizedCaseInsensitive(a0); });
    c.method("CompareLocalizedStandard", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.CompareLocalizedStandard(a0); });
    c.method("Operator_Compare", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.Operator_Compare(a0); });
    c.method("IsEqual", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.IsEqual(a0); });
    c.method("HasPrefix", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.HasPrefix(a0); });
    c.method("HasSuffix", [](const Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.HasSuffix(a0); });
    c.method("Hash", [](const Cocoa::NSString& self) { (void)self.Hash(); });
    c.method("Len", [](const Cocoa::NSString& self) { (void)self.Len(); });
    c.method("Length", [](const Cocoa::NSString& self) { (void)self.Length(); });
    // Valid positions run from 0 to the length minus 1, so for a string of 3 units, 2 is the last
    // one and 3 is already out of range. An empty string has no valid position at all.
    c.method("Char", [](const Cocoa::NSString& self, unsigned int a0) { (void)self.Char(a0); });
    // Ranges hold a location and a length, so the end is their sum. In zero-based terms, location
    // 2 and length 3 of abcdef give cde. Mid has both a range overload and one with a bare start,
    // and a plain unsigned argument always picks the latter.
    c.method("Chars", [](const Cocoa::NSString& self, Cocoa::NSRange a0) { (void)self.Chars(a0); });
    c.method("Left", [](const Cocoa::NSString& self, unsigned int a0) { (void)self.Left(a0); });
    c.method("Mid", [](const Cocoa::NSString& self, Cocoa::NSRange a0) { (void)self.Mid(a0); });
    c.method("Mid", [](const Cocoa::NSString& self, unsigned int a0) { (void)self.Mid(a0); });
    // Searching for a character set and searching for a string are different questions: a set
    // matches any one of its characters, while a string must match as a whole. In xbay, the set of
    // a and b first matches at offset 1, and so does the string ba, but the string ab matches
    // nowhere.
    c.method("Instr", [](const Cocoa::NSString& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.Instr(a0); });
    c.method("Instr", [](const Cocoa::NSString& self, const std::shared_ptr<NSCharacterSet> & a0, unsigned int a1) { (void)self.Instr(a0, a1); });
    c.method("Instr", [](const Cocoa::NSString& self, const std::string & a0) { (void)self.Instr(a0); });
    c.method("Instr", [](const Cocoa::NSString& self, const std::string & a0, unsigned int a1) { (void)self.Instr(a0, a1); });
    // The separator type changes the pieces. Splitting a,b;c on a set of comma and semicolon gives
    // 3 parts, while splitting on the string of one comma gives 2. In Foundation adjacent
    // separators produce empty parts, so a,,b splits on the comma into 3.
    c.method("Split", [](const Cocoa::NSString& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.Split(a0); });
    c.method("Split", [](const Cocoa::NSString& self, const std::string & a0) { (void)self.Split(a0); });
    c.method("Trim", [](const Cocoa::NSString& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.Trim(a0); });
    c.method("ReplaceAll", [](const Cocoa::NSString& self, const std::string & a0, const std::string & a1) { (void)self.ReplaceAll(a0, a1); });
    // Adds an option mask and a range to the pair of strings. The range restricts where matches
    // are sought in the receiver, so it must fit the original length even when the replacement is
    // longer than the text it replaces. The result is a new string, since the receiver is const.
    c.method("ReplaceAll", [](const Cocoa::NSString& self, const std::string & a0, const std::string & a1, unsigned int a2, Cocoa::NSRange a3) { (void)self.ReplaceAll(a0, a1, a2, a3); });
    // The receiver is a non-const reference here, unlike the other methods of this block, so the
    // lambda also fits a member that is not declared const.
    c.method("Operator_Add", [](Cocoa::NSString& self, const std::shared_ptr<NSString> & a0) { (void)self.Operator_Add(a0); });
    // The four mappings are the Unicode normalization forms. Canonical decomposition turns é from
    // U+00E9 into e plus U+0301, so 1 unit becomes 2, and canonical composition joins them again.
    // Compatibility mappings go further and split the ligature U+FB01 into f and i, which
    // composing does not restore, so the forms cannot stand in for one another.
    c.method("decomposedStringWithCanonicalMapping", [](const Cocoa::NSString& self) { (void)self.decomposedStringWithCanonicalMapping(); });
    c.method("decomposedStringWithCompatibilityMapping", [](const Cocoa::NSString& self) { (void)self.decomposedStringWithCompatibilityMapping(); });
    c.method("precomposedStringWithCanonicalMapping", [](const Cocoa::NSString& self) { (void)self.precomposedStringWithCanonicalMapping(); });
    c.method("precomposedStringWithCompatibilityMapping", [](const Cocoa::NSString& self) { (void)self.precomposedStringWithCompatibilityMapping(); });
    c.method("AbbreviatedPath", [](const Cocoa::NSString& self) { (void)self.AbbreviatedPath(); });
    // A component and an extension are joined with different separators: adding b to /tmp/a gives
    // /tmp/a/b in the first case and /tmp/a.b in the second. In the other direction, for
    // /tmp/a.txt the last component is a.txt and the extension is txt, without its dot.
    c.method("AppendPathComponent", [](const Cocoa::NSString& self, const std::string & a0) { (void)self.AppendPathComponent(a0); });
    c.method("AppendPathExtension", [](const Cocoa::NSString& self, const std::string & a0) { (void)self.AppendPathExtension(a0); });
    c.method("ExpandedPath", [](const Cocoa::NSString& self) { (void)self.ExpandedPath(); });
    c.method("LastPathComponent", [](const Cocoa::NSString& self) { (void)self.LastPathComponent(); });
    c.method("pathExtension", [](const Cocoa::NSString& self) { (void)self.pathExtension(); });
    c.method("PathComponents", [](const Cocoa::NSString& self) { (void)self.PathComponents(); });
    c.method("RemoveExtension", [](const Cocoa::NSString& self) { (void)self.RemoveExtension(); });
    c.method("ResolvePath", [](const Cocoa::NSString& self) { (void)self.ResolvePath(); });
    c.method("StandardizePath", [](const Cocoa::NSString& self) { (void)self.StandardizePath(); });
    c.method("AbsolutePath", [](const Cocoa::NSString& self) { (void)self.AbsolutePath(); });
    c.method("FileSystemRepresentation", [](const Cocoa::NSString& self) { (void)self.FileSystemRepresentation(); });
    // Escaping works on bytes, so the encoding changes the output: é becomes %C3%A9 in UTF-8 and
    // %E9 in Latin-1. Unescaping has to use the encoding that was used to escape, or the bytes may
    // turn into other characters or into none.
    c.method("EscapedURL", [](const Cocoa::NSString& self, Cocoa::NSString::NSStringEncoding a0) { (void)self.EscapedURL(a0); });
    c.method("UnescapedURL", [](const Cocoa::NSString& self, Cocoa::NSString::NSStringEncoding a0) { (void)self.UnescapedURL(a0); });
    // AppKit draws strings into the current graphics context, and the lambda sets none up, so
    // whatever context the thread has at the time applies. The overloads are chosen by a point or
    // a rectangle first, and the rectangle form splits again on whether a long of options precedes
    // the attributes.
    c.method("Draw", [](const Cocoa::NSString& self, Cocoa::NSPoint a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.Draw(a0, a1); });
    c.method("Draw", [](const Cocoa::NSString& self, Cocoa::NSRect a0, long a1, const std::shared_ptr<NSDictionary> & a2) { (void)self.Draw(a0, a1, a2); });
    c.method("Draw", [](const Cocoa::NSString& self, Cocoa::NSRect a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.Draw(a0, a1); });
    // The size is a limit to lay the text out in, not a position, so the rectangle can come out
    // smaller than it. BoundingSize takes no limit, so the attributes are its sole argument.
    c.method("BoundingRect", [](const Cocoa::NSString& self, Cocoa::NSSize a0, long a1, const std::shared_ptr<NSDictionary> & a2) { (void)self.BoundingRect(a0, a1, a2); });
    c.method("BoundingSize", [](const Cocoa::NSString& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.BoundingSize(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTimeZone>("NSTimeZone", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTimeZone made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSTimeZone made{a0}; });
    c.function("SystemTimeZone", []() { (void)Cocoa::NSTimeZone::SystemTimeZone(); });
    c.function("LocalTimeZone", []() { (void)Cocoa::NSTimeZone::LocalTimeZone(); });
    c.function("DefaultTimeZone", []() { (void)Cocoa::NSTimeZone::DefaultTimeZone(); });
    // This overload matches Foundation's setter for the default time zone, while the one above
    // reads it. The default belongs to the whole process, so a row that sets it can change what
    // later rows in the same process observe. The one-argument AbbreviationDictionary below is a
    // setter of the same kind.
    c.function("DefaultTimeZone", [](const std::shared_ptr<NSTimeZone> & a0) { (void)Cocoa::NSTimeZone::DefaultTimeZone(a0); });
    c.function("CreateFromName", [](const std::string & a0) { (void)Cocoa::NSTimeZone::CreateFromName(a0); });
    c.function("CreateFromAbbreviation", [](const std::string & a0) { (void)Cocoa::NSTimeZone::CreateFromAbbreviation(a0); });
    // Foundation caches the system time zone, and this clears the cache so that the next request
    // looks it up again. It therefore acts on process state and not on an object.
    c.function("ResetSystemTimeZone", []() { (void)Cocoa::NSTimeZone::ResetSystemTimeZone(); });
    c.function("KnownTimeZoneNames", []() { (void)Cocoa::NSTimeZone::KnownTimeZoneNames(); });
    c.function("AbbreviationDictionary", []() { (void)Cocoa::NSTimeZone::AbbreviationDictionary(); });
    c.function("AbbreviationDictionary", [](const std::shared_ptr<NSDictionary> & a0) { (void)Cocoa::NSTimeZone::AbbreviationDictionary(a0); });
    c.function("DataVersion", []() { (void)Cocoa::NSTimeZone::DataVersion(); });
    c.method("Name", [](const Cocoa::NSTimeZone& self) { (void)self.Name(); });
    c.method("Abbreviation", [](const Cocoa::NSTimeZone& self) { (void)self.Abbreviation(); });
    c.method("SecondsFromGMT", [](const Cocoa::NSTimeZone& self) { (void)self.SecondsFromGMT(); });
    c.method("IsDST", [](const Cocoa::NSTimeZone& self) { (void)self.IsDST(); });
    c.method("DSTOffset", [](const Cocoa::NSTimeZone& self) { (void)self.DSTOffset(); });
    // Takes an explicit date, while the methods above without one answer for the present moment.
    // The date matters because the offset changes over the year: for London it is 0 seconds in
    // January and 3600 in July. Results for a fixed date are repeatable, and those for the present
    // are not.
    c.method("AbbreviationForDate", [](const Cocoa::NSTimeZone& self, const std::shared_ptr<NSDate> & a0) { (void)self.AbbreviationForDate(a0); });
    c.method("IsDSTForDate", [](const Cocoa::NSTimeZone& self, const std::shared_ptr<NSDate> & a0) { (void)self.IsDSTForDate(a0); });
    c.method("DSTOffsetForDate", [](const Cocoa::NSTimeZone& self, const std::shared_ptr<NSDate> & a0) { (void)self.DSTOffsetForDate(a0); });
    c.method("SecondsFromGMTForDate", [](const Cocoa::NSTimeZone& self, const std::shared_ptr<NSDate> & a0) { (void)self.SecondsFromGMTForDate(a0); });
    c.method("NextDSTTransition", [](const Cocoa::NSTimeZone& self) { (void)self.NextDSTTransition(); });
    c.method("NextDSTTransition", [](const Cocoa::NSTimeZone& self, const std::shared_ptr<NSDate> & a0) { (void)self.NextDSTTransition(a0); });
    // The style enumeration is nested in NSTimeZone, and the locale chooses the language of the
    // answer. They vary separately, so a valid style may come with a null locale.
    c.method("LocalizedName", [](const Cocoa::NSTimeZone& self, Cocoa::NSTimeZone::NSTimeZoneNameStyle a0, const std::shared_ptr<NSLocale> & a1) { (void)self.LocalizedName(a0, a1); });
    c.method("IsEqual", [](const Cocoa::NSTimeZone& self, const std::shared_ptr<NSTimeZone> & a0) { (void)self.IsEqual(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTimer>("NSTimer", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTimer made{a0, a1}; });
  }
  {
    auto& c = table.of<Cocoa::NSValue>("NSValue", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSValue made{a0, a1}; });
    // A raw address plus a type encoding and no length, so the encoding alone can tell how many
    // bytes are to be read. The address must stay valid for at least that many bytes during the
    // call. CreateWithBytes below takes a memory block object instead of a bare address.
    c.constructor("Constructor", [](const void * a0, const std::string & a1) { Cocoa::NSValue made{a0, a1}; });
    // The four structures are passed by value, so these rows have no pointer that could be null or
    // expire. Their unusual inputs are the numbers themselves, such as negative sizes, or a range
    // whose location and length add up past the largest index.
    c.function("CreateWithPoint", [](Cocoa::NSPoint a0) { (void)Cocoa::NSValue::CreateWithPoint(a0); });
    c.function("CreateWithSize", [](Cocoa::NSSize a0) { (void)Cocoa::NSValue::CreateWithSize(a0); });
    c.function("CreateWithRect", [](Cocoa::NSRect a0) { (void)Cocoa::NSValue::CreateWithRect(a0); });
    c.function("CreateWithRange", [](Cocoa::NSRange a0) { (void)Cocoa::NSValue::CreateWithRange(a0); });
    c.function("CreateWithBytes", [](const std::shared_ptr<MemoryBlock> & a0, const std::string & a1) { (void)Cocoa::NSValue::CreateWithBytes(a0, a1); });
    // Each accessor asks for one structure, while the receiver may have been made from another,
    // for example a range asked for its rectangle. The type encoding returned by objCType is what
    // lets a caller tell beforehand which accessor fits.
    c.method("NSPointValue", [](const Cocoa::NSValue& self) { (void)self.NSPointValue(); });
    c.method("NSSizeValue", [](const Cocoa::NSValue& self) { (void)self.NSSizeValue(); });
    c.method("NSRectValue", [](const Cocoa::NSValue& self) { (void)self.NSRectValue(); });
    c.method("NSRangeValue", [](const Cocoa::NSValue& self) { (void)self.NSRangeValue(); });
    c.method("objCType", [](const Cocoa::NSValue& self) { (void)self.objCType(); });
    c.method("Equals", [](const Cocoa::NSValue& self, const std::shared_ptr<NSValue> & a0) { (void)self.Equals(a0); });
    // The receiver is const because the data flows out of it and into the block passed as a0. The
    // destination has to be large enough for the stored type: a Cocoa point is two 8-byte doubles
    // on 64-bit macOS, so 16 bytes. The lambda does not compare sizes, so a smaller block can
    // reach the wrapper.
    c.method("CopyInto", [](const Cocoa::NSValue& self, const std::shared_ptr<MemoryBlock> & a0) { (void)self.CopyInto(a0); });
    c.method("PtrValue", [](const Cocoa::NSValue& self) { (void)self.PtrValue(); });
  }
}

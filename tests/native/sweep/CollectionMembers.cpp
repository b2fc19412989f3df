// Written by tests/native/sweep/generate-members addCollectionMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

#include "native/foundation/NSArray.h"
#include "native/foundation/NSByteCountFormatter.h"
#include "native/foundation/NSCalendar.h"
#include "native/foundation/NSCharacterSet.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDateComponents.h"
#include "native/foundation/NSDateFormatter.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSEnumerator.h"
#include "native/foundation/NSError.h"
#include "native/foundation/NSFormatter.h"
#include "native/foundation/NSIndexSet.h"
#include "native/corefoundation/CFArray.h"
#include "native/services/NSURL.h"

// Fills the sweep table it is given with one block per Foundation wrapper class, from NSArray to
// NSIndexSet. In each block `table.of<T>()` yields the entry for that class, and small captureless
// lambdas are added to it as constructor, static function or instance method rows. Each lambda
// makes one call with typed parameters and throws the result away, so a row exercises a call
// without checking its answer. Nothing wrapped is called while the rows are being added; that
// happens only when a stored lambda is invoked. Because the lambdas are not generic, the compiler
// checks every call here against the class headers even if no row is ever run.
void addCollectionMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // `auto&` matters here: the rows must land on the object that `of()` hands back, and plain
    // `auto` would add them to a local copy instead. The braces around each class block let the
    // name `c` be reused for the next class. The string labels are not tied to the calls by the
    // compiler, so a label that differs from its member still builds.
    auto& c = table.of<Cocoa::NSArray>("NSArray", {"NSObject"});
    // The leading `::` selects the global Objective-C `id` rather than anything the `using
    // namespace Cocoa` above might bring into view. This pair of a raw object pointer and a bool
    // is the one constructor shape that every class in the function has.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSArray made{a0, a1}; });
    // `made` is a local, so the wrapper is destroyed as soon as the lambda returns and each
    // construction row also runs the destructor. Brace initialisation rejects narrowing, so a
    // parameter type that no longer fits the constructor without loss becomes a compile error
    // instead of a silent conversion.
    c.constructor("Constructor", [](const std::vector<std::shared_ptr<NSObject>> & a0) { Cocoa::NSArray made{a0}; });
    c.constructor("Constructor", [](const std::vector<std::string> & a0) { Cocoa::NSArray made{a0}; });
    // The one-argument constructors taking a shared pointer differ only in the pointee: NSArray
    // here, NSURL and CFArray below. A bare `nullptr` would convert to each of them and be
    // ambiguous, so the typed parameter is what selects the overload, even when the pointer passed
    // in is empty.
    c.constructor("Constructor", [](const std::shared_ptr<NSArray> & a0) { Cocoa::NSArray made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSArray> & a0, bool a1) { Cocoa::NSArray made{a0, a1}; });
    // The parameter is a real `std::filesystem::path`, so this row goes straight to the file
    // overload. Keep the type as it is, because the choice between overloads is made from the
    // static type of `a0` and not from the text it holds.
    c.constructor("Constructor", [](const std::filesystem::path & a0) { Cocoa::NSArray made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0) { Cocoa::NSArray made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<CoreFoundation::CFArray> & a0) { Cocoa::NSArray made{a0}; });
    // Rows added with `function` take no `self`, since they call static members through the class
    // name. The cast to void marks the result as deliberately dropped, which also keeps a
    // `[[nodiscard]]` return type from raising a warning.
    c.function("Create", []() { (void)Cocoa::NSArray::Create(); });
    c.function("CreateWithObjects", [](const std::vector<std::shared_ptr<NSObject>> & a0) { (void)Cocoa::NSArray::CreateWithObjects(a0); });
    c.function("CreateWithObject", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSArray::CreateWithObject(a0); });
    c.function("CreateWithArray", [](const std::shared_ptr<NSArray> & a0) { (void)Cocoa::NSArray::CreateWithArray(a0); });
    c.function("CreateFromArrayOfStrings", [](const std::vector<std::string> & a0) { (void)Cocoa::NSArray::CreateFromArrayOfStrings(a0); });
    // Both parameters are passed on in declaration order, the array first and then a single
    // NSObject. The two pointer types differ, but an NSArray pointer can convert to an NSObject
    // pointer if the wrapper derives from it, so only the first position insists on an array.
    c.function("CreateFromNSArray", [](const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSObject> & a1) { (void)Cocoa::NSArray::CreateFromNSArray(a0, a1); });
    // This factory takes a general NSObject pointer where the constructor above takes an NSURL.
    // The lambda has to repeat the looser type, because narrowing it to NSURL would leave other
    // objects that the signature accepts out of reach of the row.
    c.function("CreateWithURL", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSArray::CreateWithURL(a0); });
    c.function("CreateWithFile", [](const std::filesystem::path & a0) { (void)Cocoa::NSArray::CreateWithFile(a0); });
    c.function("CreateFromObjectsArray", [](const Variant & a0) { (void)Cocoa::NSArray::CreateFromObjectsArray(a0); });
    // Rows added with `method` receive the object as their first parameter, so whoever invokes
    // them has to supply a live instance. A `const` reference proves at compile time that the
    // member can be called on a const wrapper; dropping `const` here would let that guarantee
    // disappear from the header unnoticed.
    c.method("Count", [](const Cocoa::NSArray& self) { (void)self.Count(); });
    // The index is a signed `long`, so negative values can be passed as well as values past the
    // end. Cocoa raises an exception for an index outside the array, which makes the argument and
    // the contents of `self` matter together: with three elements only 0, 1 and 2 are valid.
    c.method("Value", [](const Cocoa::NSArray& self, long a0) { (void)self.Value(a0); });
    c.method("NSValue", [](const Cocoa::NSArray& self, long a0) { (void)self.NSValue(a0); });
    c.method("LastValue", [](const Cocoa::NSArray& self) { (void)self.LastValue(); });
    c.method("ContainsObject", [](const Cocoa::NSArray& self, const std::shared_ptr<NSObject> & a0) { (void)self.ContainsObject(a0); });
    c.method("IndexOf", [](const Cocoa::NSArray& self, const std::shared_ptr<NSObject> & a0) { (void)self.IndexOf(a0); });
    // Overloads share one label, so `IndexOf` appears twice and only the lambda's parameter list
    // tells the rows apart. Code that looks rows up by label has to allow for repeats.
    c.method("IndexOf", [](const Cocoa::NSArray& self, const std::shared_ptr<NSObject> & a0, Cocoa::NSRange a1) { (void)self.IndexOf(a0, a1); });
    // Cocoa draws a line between equality and identity when searching an array: the plain search
    // asks `isEqual:`, while the identical form compares object addresses. Two separate strings
    // with the same text can therefore be found by the first and missed by the second, which is
    // why both families have rows.
    c.method("IndexOfObjectIdentical", [](const Cocoa::NSArray& self, const std::shared_ptr<NSObject> & a0) { (void)self.IndexOfObjectIdentical(a0); });
    c.method("IndexOfObjectIdentical", [](const Cocoa::NSArray& self, const std::shared_ptr<NSObject> & a0, Cocoa::NSRange a1) { (void)self.IndexOfObjectIdentical(a0, a1); });
    c.method("IsEqual", [](const Cocoa::NSArray& self, const std::shared_ptr<NSArray> & a0) { (void)self.IsEqual(a0); });
    c.method("Join", [](const Cocoa::NSArray& self, const std::string & a0) { (void)self.Join(a0); });
    c.method("ArrayByAddingObject", [](const Cocoa::NSArray& self, const std::shared_ptr<NSObject> & a0) { (void)self.ArrayByAddingObject(a0); });
    c.method("ArrayByAddingObjectsFromArray", [](const Cocoa::NSArray& self, const std::shared_ptr<NSArray> & a0) { (void)self.ArrayByAddingObjectsFromArray(a0); });
    // A range is a location and a length, not a start and an end. Location 1 with length 2 covers
    // the elements at 1 and 2, and it fits an array only if the array holds at least three
    // elements.
    c.method("Subarray", [](const Cocoa::NSArray& self, Cocoa::NSRange a0) { (void)self.Subarray(a0); });
    // `Values` has two overloads, this one with a list of separate indexes and a later one with a
    // range. A braced pair such as `{1, 2}` could be read either way, as indexes 1 and 2 or as
    // location 1 with length 2, so passing a parameter of a named type settles which is called.
    c.method("Values", [](const Cocoa::NSArray& self, const std::vector<std::uint32_t> & a0) { (void)self.Values(a0); });
    c.method("Copy", [](const Cocoa::NSArray& self) { (void)self.Copy(); });
    c.method("Enumerator", [](const Cocoa::NSArray& self) { (void)self.Enumerator(); });
    c.method("ReverseEnumerator", [](const Cocoa::NSArray& self) { (void)self.ReverseEnumerator(); });
    c.method("StringValues", [](const Cocoa::NSArray& self) { (void)self.StringValues(); });
    c.method("Values", [](const Cocoa::NSArray& self, Cocoa::NSRange a0) { (void)self.Values(a0); });
    c.method("ValuesArray", [](const Cocoa::NSArray& self, Cocoa::NSRange a0) { (void)self.ValuesArray(a0); });
    // Unlike the queries around it, a write row can leave something behind on disk when it runs.
    // The path therefore has to point somewhere that may be overwritten, and since the result is
    // dropped, a write that reports failure through its return value looks the same as one that
    // succeeded.
    c.method("Write", [](const Cocoa::NSArray& self, const std::filesystem::path & a0, bool a1) { (void)self.Write(a0, a1); });
    c.method("Write", [](const Cocoa::NSArray& self, const std::shared_ptr<NSObject> & a0, bool a1) { (void)self.Write(a0, a1); });
    c.method("Objects", [](const Cocoa::NSArray& self) { (void)self.Objects(); });
    // A conversion operator has no ordinary call syntax, so the cast is what invokes it. The class
    // converts to two different vector types, and naming the target in `static_cast` picks one of
    // them; it would also keep working if the operator were marked `explicit`.
    c.method("operator std::vector<std::string>", [](const Cocoa::NSArray& self) { (void)static_cast<std::vector<std::string>>(self); });
    c.method("operator std::vector<std::shared_ptr<NSObject>>", [](const Cocoa::NSArray& self) { (void)static_cast<std::vector<std::shared_ptr<NSObject>>>(self); });
    c.method("VariantValue", [](const Cocoa::NSArray& self) { (void)self.VariantValue(); });
    // Despite its name this is an ordinary member called with a dot, so it needs no cast, in
    // contrast to the two conversion operators registered above.
    c.method("Operator_Convert", [](const Cocoa::NSArray& self) { (void)self.Operator_Convert(); });
  }
  {
    auto& c = table.of<Cocoa::NSCalendar>("NSCalendar", {"NSObject"});
    // Only two constructors are listed for the calendar, the raw pointer form and one taking a
    // string. The static functions that follow give a calendar without any argument.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSCalendar made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSCalendar made{a0}; });
    c.function("CurrentCalendar", []() { (void)Cocoa::NSCalendar::CurrentCalendar(); });
    c.function("AutoupdatingCurrentCalendar", []() { (void)Cocoa::NSCalendar::AutoupdatingCurrentCalendar(); });
    // In Cocoa the unsigned value is a set of unit flags joined with bitwise or, not a single
    // choice. It comes first and the date second; the next row adds a second date, which turns the
    // question from the fields of one moment into the difference between two.
    c.method("Components", [](const Cocoa::NSCalendar& self, unsigned int a0, const std::shared_ptr<NSDate> & a1) { (void)self.Components(a0, a1); });
    c.method("Components", [](const Cocoa::NSCalendar& self, unsigned int a0, const std::shared_ptr<NSDate> & a1, const std::shared_ptr<NSDate> & a2) { (void)self.Components(a0, a1, a2); });
    // The order is components, date, then options. The two pointers have different pointee types,
    // so exchanging them does not compile unless one type converts to the other.
    c.method("DateByAddingComponents", [](const Cocoa::NSCalendar& self, const std::shared_ptr<NSDateComponents> & a0, const std::shared_ptr<NSDate> & a1, unsigned int a2) { (void)self.DateByAddingComponents(a0, a1, a2); });
    c.method("DateFromComponents", [](const Cocoa::NSCalendar& self, const std::shared_ptr<NSDateComponents> & a0) { (void)self.DateFromComponents(a0); });
    c.method("MaximumRangeOfUnit", [](const Cocoa::NSCalendar& self, unsigned int a0) { (void)self.MaximumRangeOfUnit(a0); });
    c.method("MinimumRangeOfUnit", [](const Cocoa::NSCalendar& self, unsigned int a0) { (void)self.MinimumRangeOfUnit(a0); });
    // The two units have the same type, so swapping them compiles without complaint and asks a
    // different question. Cocoa reads the first as the smaller unit and the second as the larger
    // one that contains it, for instance the day within the month. The same holds for
    // `RangeOfUnit` in the next row.
    c.method("OrdinalityOfUnit", [](const Cocoa::NSCalendar& self, unsigned int a0, unsigned int a1, const std::shared_ptr<NSDate> & a2) { (void)self.OrdinalityOfUnit(a0, a1, a2); });
    c.method("RangeOfUnit", [](const Cocoa::NSCalendar& self, unsigned int a0, unsigned int a1, const std::shared_ptr<NSDate> & a2) { (void)self.RangeOfUnit(a0, a1, a2); });
    c.method("FirstWeekday", [](const Cocoa::NSCalendar& self) { (void)self.FirstWeekday(); });
    // Setters share the getter's name and differ by taking an argument, and their lambdas take
    // `self` by non-const reference. Such a row changes the object it is given, so a later row run
    // on the same instance sees the new value.
    c.method("FirstWeekday", [](Cocoa::NSCalendar& self, unsigned int a0) { (void)self.FirstWeekday(a0); });
    c.method("Identifier", [](const Cocoa::NSCalendar& self) { (void)self.Identifier(); });
    c.method("Locale", [](const Cocoa::NSCalendar& self) { (void)self.Locale(); });
    // The lambda merely forwards the shared pointer by reference, so within this row a declaration
    // of NSLocale is enough and its full definition is not needed. The same is true of NSTimeZone
    // below.
    c.method("Locale", [](Cocoa::NSCalendar& self, const std::shared_ptr<NSLocale> & a0) { (void)self.Locale(a0); });
    c.method("MinimumDaysInFirstWeek", [](const Cocoa::NSCalendar& self) { (void)self.MinimumDaysInFirstWeek(); });
    c.method("MinimumDaysInFirstWeek", [](Cocoa::NSCalendar& self, unsigned int a0) { (void)self.MinimumDaysInFirstWeek(a0); });
    c.method("TimeZone", [](const Cocoa::NSCalendar& self) { (void)self.TimeZone(); });
    c.method("TimeZone", [](Cocoa::NSCalendar& self, const std::shared_ptr<NSTimeZone> & a0) { (void)self.TimeZone(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSCharacterSet>("NSCharacterSet", {"NSObject"});
    // The raw pointer form is the single constructor row for this class; the other ways to obtain
    // a set are the static functions that follow. The ones without arguments need no input at all,
    // so they can run without any prepared object.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSCharacterSet made{a0, a1}; });
    c.function("AlphanumericCharacterSet", []() { (void)Cocoa::NSCharacterSet::AlphanumericCharacterSet(); });
    c.function("CapitalizedLetterCharacterSet", []() { (void)Cocoa::NSCharacterSet::CapitalizedLetterCharacterSet(); });
    c.function("ControlCharacterSet", []() { (void)Cocoa::NSCharacterSet::ControlCharacterSet(); });
    c.function("DecimalDigitCharacterSet", []() { (void)Cocoa::NSCharacterSet::DecimalDigitCharacterSet(); });
    c.function("DecomposableCharacterSet", []() { (void)Cocoa::NSCharacterSet::DecomposableCharacterSet(); });
    c.function("IllegalCharacterSet", []() { (void)Cocoa::NSCharacterSet::IllegalCharacterSet(); });
    c.function("LetterCharacterSet", []() { (void)Cocoa::NSCharacterSet::LetterCharacterSet(); });
    c.function("LowercaseLetterCharacterSet", []() { (void)Cocoa::NSCharacterSet::LowercaseLetterCharacterSet(); });
    c.function("NewlineCharacterSet", []() { (void)Cocoa::NSCharacterSet::NewlineCharacterSet(); });
    c.function("NonBaseCharacterSet", []() { (void)Cocoa::NSCharacterSet::NonBaseCharacterSet(); });
    c.function("PunctuationCharacterSet", []() { (void)Cocoa::NSCharacterSet::PunctuationCharacterSet(); });
    c.function("SymbolCharacterSet", []() { (void)Cocoa::NSCharacterSet::SymbolCharacterSet(); });
    c.function("UppercaseLetterCharacterSet", []() { (void)Cocoa::NSCharacterSet::UppercaseLetterCharacterSet(); });
    c.function("WhitespaceAndNewlineCharacterSet", []() { (void)Cocoa::NSCharacterSet::WhitespaceAndNewlineCharacterSet(); });
    c.function("WhitespaceCharacterSet", []() { (void)Cocoa::NSCharacterSet::WhitespaceCharacterSet(); });
    // A bitmap representation in Cocoa uses one bit per code point, so the first 65536 code points
    // take 65536 / 8 = 8192 bytes. The `BitmapRepresentation` method registered further down goes
    // the opposite way, from a set to its bytes.
    c.function("CharacterSetWithBitmapRepresentation", [](const std::shared_ptr<NSData> & a0) { (void)Cocoa::NSCharacterSet::CharacterSetWithBitmapRepresentation(a0); });
    c.function("CharacterSetWithRange", [](Cocoa::NSRange a0) { (void)Cocoa::NSCharacterSet::CharacterSetWithRange(a0); });
    // A path and a string have separately named factories here, so the two cannot be confused
    // through overload resolution, although a `std::string` converts to a path implicitly.
    c.function("CreateFromFile", [](const std::filesystem::path & a0) { (void)Cocoa::NSCharacterSet::CreateFromFile(a0); });
    c.function("CreateFromString", [](const std::string & a0) { (void)Cocoa::NSCharacterSet::CreateFromString(a0); });
    c.method("AllowedCharacters", [](const Cocoa::NSCharacterSet& self) { (void)self.AllowedCharacters(); });
    c.method("BitmapRepresentation", [](const Cocoa::NSCharacterSet& self) { (void)self.BitmapRepresentation(); });
    c.method("CharacterIsMember", [](const Cocoa::NSCharacterSet& self, const std::string & a0) { (void)self.CharacterIsMember(a0); });
    // Unicode has planes 0 to 16, while an `unsigned char` can hold 0 to 255, so most values the
    // type allows name no plane. The plane is the code point shifted right by 16 bits: 0x1F600 >>
    // 16 gives 1, and every code point below 0x10000 gives 0.
    c.method("HasMemberInPlane", [](const Cocoa::NSCharacterSet& self, unsigned char a0) { (void)self.HasMemberInPlane(a0); });
    c.method("InvertedSet", [](const Cocoa::NSCharacterSet& self) { (void)self.InvertedSet(); });
    c.method("IsSupersetOfSet", [](const Cocoa::NSCharacterSet& self, const std::shared_ptr<NSCharacterSet> & a0) { (void)self.IsSupersetOfSet(a0); });
    // The wide form takes a whole code point as a number, so it can ask about characters above
    // 0xFFFF directly. `CharacterIsMember` takes a string instead, and the two labels keep these
    // ways of asking apart.
    c.method("LongCharacterIsMember", [](const Cocoa::NSCharacterSet& self, unsigned int a0) { (void)self.LongCharacterIsMember(a0); });
    c.method("MakeMutableCopy", [](const Cocoa::NSCharacterSet& self) { (void)self.MakeMutableCopy(); });
  }
  {
    auto& c = table.of<Cocoa::NSData>("NSData", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSData made{a0, a1}; });
    // The count is a separate `unsigned int` beside the memory block, so nothing in the types ties
    // it to the size of the block. Whoever supplies the arguments has to keep the two consistent.
    c.constructor("Constructor", [](const std::shared_ptr<MemoryBlock> & a0, unsigned int a1) { Cocoa::NSData made{a0, a1}; });
    // The string and path constructors sit close together, because a plain string literal converts
    // to either type and would be ambiguous. The declared type of `a0` decides: a `std::string`
    // matches this overload exactly, and a path matches the one two rows down.
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSData made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSData> & a0) { Cocoa::NSData made{a0}; });
    c.constructor("Constructor", [](const std::filesystem::path & a0) { Cocoa::NSData made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0) { Cocoa::NSData made{a0}; });
    c.function("Create", []() { (void)Cocoa::NSData::Create(); });
    c.function("CreateWithData", [](const std::shared_ptr<NSData> & a0) { (void)Cocoa::NSData::CreateWithData(a0); });
    c.function("CreateWithFile", [](const std::filesystem::path & a0) { (void)Cocoa::NSData::CreateWithFile(a0); });
    c.function("CreateWithMemoryBlock", [](const std::shared_ptr<MemoryBlock> & a0, unsigned int a1) { (void)Cocoa::NSData::CreateWithMemoryBlock(a0, a1); });
    c.function("CreateWithString", [](const std::string & a0) { (void)Cocoa::NSData::CreateWithString(a0); });
    c.function("CreateWithURL", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSData::CreateWithURL(a0); });
    c.method("Length", [](const Cocoa::NSData& self) { (void)self.Length(); });
    c.method("Data", [](const Cocoa::NSData& self) { (void)self.Data(); });
    // `Data` has three overloads: without arguments, with a range and with an `unsigned long`.
    // Spelling out the integer type keeps the last two apart and avoids a conversion at the call.
    c.method("Data", [](const Cocoa::NSData& self, Cocoa::NSRange a0) { (void)self.Data(a0); });
    c.method("Data", [](const Cocoa::NSData& self, unsigned long a0) { (void)self.Data(a0); });
    c.method("IsEqual", [](const Cocoa::NSData& self, const std::shared_ptr<NSData> & a0) { (void)self.IsEqual(a0); });
    // The arguments are what to look for, the search options, and the part of `self` to search.
    // Cocoa reports a miss through a range whose location is `NSNotFound` instead of through an
    // error, and since the result is dropped here, a hit and a miss look alike.
    c.method("RangeOfData", [](const Cocoa::NSData& self, const std::shared_ptr<NSData> & a0, unsigned int a1, Cocoa::NSRange a2) { (void)self.RangeOfData(a0, a1, a2); });
    c.method("StringValue", [](const Cocoa::NSData& self) { (void)self.StringValue(); });
    c.method("Subdata", [](const Cocoa::NSData& self, Cocoa::NSRange a0) { (void)self.Subdata(a0); });
    // Running this row may create or replace a file, as may the URL form below. In Cocoa the bool
    // asks for an atomic write, where the data goes to a temporary file first and is then moved
    // into place, so a failure midway does not leave a half-written target.
    c.method("WriteToFile", [](const Cocoa::NSData& self, const std::filesystem::path & a0, bool a1) { (void)self.WriteToFile(a0, a1); });
    c.method("WriteToURL", [](const Cocoa::NSData& self, const std::shared_ptr<NSObject> & a0, bool a1) { (void)self.WriteToURL(a0, a1); });
    c.method("VariantValue", [](const Cocoa::NSData& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSDate>("NSDate", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSDate made{a0, a1}; });
    // Empty braces select the default constructor. Parentheses would have declared a function
    // called `made` instead of building an object, and the row would have tested nothing.
    c.constructor("Constructor", []() { Cocoa::NSDate made{}; });
    // `Date` and `NSDate` are different types, so this row covers a conversion into the wrapper
    // and not a copy of one.
    c.constructor("Constructor", [](const std::shared_ptr<Date> & a0) { Cocoa::NSDate made{a0}; });
    c.constructor("Constructor", [](double a0) { Cocoa::NSDate made{a0}; });
    c.constructor("Constructor", [](double a0, const std::shared_ptr<NSDate> & a1) { Cocoa::NSDate made{a0, a1}; });
    c.function("Now", []() { (void)Cocoa::NSDate::Now(); });
    // This function and the two after it take the same `double` of seconds and differ only in the
    // starting point. Cocoa's reference date is the start of 2001 in UTC, 978307200 seconds after
    // the start of 1970, so 978307200 passed here and 0 passed to `DateSinceReference` name the
    // same moment.
    c.function("DateSince1970", [](double a0) { (void)Cocoa::NSDate::DateSince1970(a0); });
    c.function("DateSinceNow", [](double a0) { (void)Cocoa::NSDate::DateSinceNow(a0); });
    c.function("DateSinceReference", [](double a0) { (void)Cocoa::NSDate::DateSinceReference(a0); });
    c.function("DateSince", [](double a0, const std::shared_ptr<NSDate> & a1) { (void)Cocoa::NSDate::DateSince(a0, a1); });
    c.function("DistantFuture", []() { (void)Cocoa::NSDate::DistantFuture(); });
    c.function("DistantPast", []() { (void)Cocoa::NSDate::DistantPast(); });
    // NSDate is immutable in Cocoa, so the shifted date comes back as the result and `self` keeps
    // its value. Dropping that result means this row has no lasting effect on the instance it was
    // given.
    c.method("AddTimeInterval", [](const Cocoa::NSDate& self, double a0) { (void)self.AddTimeInterval(a0); });
    c.method("Compare", [](const Cocoa::NSDate& self, const std::shared_ptr<NSDate> & a0) { (void)self.Compare(a0); });
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSDate made{a0, a1}; });
    c.method("Description", [](const Cocoa::NSDate& self, const std::shared_ptr<NSLocale> & a0) { (void)self.Description(a0); });
    c.method("Description", [](const Cocoa::NSDate& self, const std::string & a0, const std::shared_ptr<NSTimeZone> & a1, const std::shared_ptr<NSDictionary> & a2) { (void)self.Description(a0, a1, a2); });
    c.method("Earlier", [](const Cocoa::NSDate& self, const std::shared_ptr<NSDate> & a0) { (void)self.Earlier(a0); });
    // The lower-case first letter follows the member's real spelling. C++ names are case
    // sensitive, so changing the call to match `Earlier` above would not compile.
    c.method("later", [](const Cocoa::NSDate& self, const std::shared_ptr<NSDate> & a0) { (void)self.later(a0); });
    c.method("IsEqual", [](const Cocoa::NSDate& self, const std::shared_ptr<NSDate> & a0) { (void)self.IsEqual(a0); });
    c.method("TimeInterval", [](const Cocoa::NSDate& self) { (void)self.TimeInterval(); });
    // With an argument the interval is measured against another date, and without one no other
    // date is named. Cocoa's result is signed: it is positive when `self` is the later of the two
    // and negative when it is the earlier.
    c.method("TimeInterval", [](const Cocoa::NSDate& self, const std::shared_ptr<NSDate> & a0) { (void)self.TimeInterval(a0); });
    // For any one date this result and the next differ by the fixed 978307200 seconds between the
    // two starting points, so the larger number belongs to the 1970 form.
    c.method("TimeIntervalSince1970", [](const Cocoa::NSDate& self) { (void)self.TimeIntervalSince1970(); });
    c.method("TimeIntervalSinceReference", [](const Cocoa::NSDate& self) { (void)self.TimeIntervalSinceReference(); });
    c.method("DateValue", [](const Cocoa::NSDate& self) { (void)self.DateValue(); });
    c.method("VariantValue", [](const Cocoa::NSDate& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSDateComponents>("NSDateComponents", {"NSObject"});
    // The wrapper has no default constructor row, so an instance for the many rows below has to
    // come from an existing Objective-C object or from a call such as the calendar's `Components`.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSDateComponents made{a0, a1}; });
    c.method("Calendar", [](const Cocoa::NSDateComponents& self) { (void)self.Calendar(); });
    c.method("Calendar", [](Cocoa::NSDateComponents& self, const std::shared_ptr<NSCalendar> & a0) { (void)self.Calendar(a0); });
    c.method("DateComponent", [](const Cocoa::NSDateComponents& self) { (void)self.DateComponent(); });
    // From here on most fields come as a const getter followed by a setter taking `long`. In Cocoa
    // a field that was never set reads as a special undefined value, the largest integer of the
    // type, and not as 0, so a getter run before its setter may return a huge number.
    c.method("Day", [](const Cocoa::NSDateComponents& self) { (void)self.Day(); });
    c.method("Day", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Day(a0); });
    c.method("Era", [](const Cocoa::NSDateComponents& self) { (void)self.Era(); });
    c.method("Era", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Era(a0); });
    c.method("Hour", [](const Cocoa::NSDateComponents& self) { (void)self.Hour(); });
    c.method("Hour", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Hour(a0); });
    c.method("isLeapMonth", [](const Cocoa::NSDateComponents& self) { (void)self.isLeapMonth(); });
    // This setter takes a bool where the numeric fields take `long`. An integer would convert
    // silently in a plain call, so the declared type keeps the row true to the signature.
    c.method("isLeapMonth", [](Cocoa::NSDateComponents& self, bool a0) { (void)self.isLeapMonth(a0); });
    c.method("Minute", [](const Cocoa::NSDateComponents& self) { (void)self.Minute(); });
    c.method("Minute", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Minute(a0); });
    c.method("Month", [](const Cocoa::NSDateComponents& self) { (void)self.Month(); });
    c.method("Month", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Month(a0); });
    c.method("Quarter", [](const Cocoa::NSDateComponents& self) { (void)self.Quarter(); });
    c.method("Quarter", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Quarter(a0); });
    c.method("Second", [](const Cocoa::NSDateComponents& self) { (void)self.Second(); });
    c.method("Second", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Second(a0); });
    c.method("TimeZone", [](const Cocoa::NSDateComponents& self) { (void)self.TimeZone(); });
    c.method("TimeZone", [](Cocoa::NSDateComponents& self, const std::shared_ptr<NSTimeZone> & a0) { (void)self.TimeZone(a0); });
    c.method("Week", [](const Cocoa::NSDateComponents& self) { (void)self.Week(); });
    c.method("Week", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Week(a0); });
    c.method("Weekday", [](const Cocoa::NSDateComponents& self) { (void)self.Weekday(); });
    c.method("Weekday", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Weekday(a0); });
    // The ordinal counts which occurrence of a weekday within its month a date is, not which
    // calendar week it falls in. For the 15th, (15 - 1) / 7 + 1 gives 3, so it is the third such
    // weekday whatever day the month began on.
    c.method("WeekdayOrdinal", [](const Cocoa::NSDateComponents& self) { (void)self.WeekdayOrdinal(); });
    c.method("WeekdayOrdinal", [](Cocoa::NSDateComponents& self, long a0) { (void)self.WeekdayOrdinal(a0); });
    c.method("WeekOfMonth", [](const Cocoa::NSDateComponents& self) { (void)self.WeekOfMonth(); });
    c.method("WeekOfMonth", [](Cocoa::NSDateComponents& self, long a0) { (void)self.WeekOfMonth(a0); });
    c.method("WeekOfYear", [](const Cocoa::NSDateComponents& self) { (void)self.WeekOfYear(); });
    c.method("WeekOfYear", [](Cocoa::NSDateComponents& self, long a0) { (void)self.WeekOfYear(a0); });
    c.method("Year", [](const Cocoa::NSDateComponents& self) { (void)self.Year(); });
    c.method("Year", [](Cocoa::NSDateComponents& self, long a0) { (void)self.Year(a0); });
    // The year that a week number belongs to can differ from the calendar year near January. Under
    // ISO 8601 rules 1 January 2021 falls in week 53 of 2020, so `Year` would be 2021 while this
    // field is 2020. Pair it with `WeekOfYear`, not with month and day.
    c.method("YearForWeekOfYear", [](const Cocoa::NSDateComponents& self) { (void)self.YearForWeekOfYear(); });
    c.method("YearForWeekOfYear", [](Cocoa::NSDateComponents& self, long a0) { (void)self.YearForWeekOfYear(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSDateFormatter>("NSDateFormatter", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSDateFormatter made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSDateFormatter made{}; });
    // This constructor and the raw pointer one both end in a bool, so the type of the first
    // argument alone separates them. In Cocoa the bool allows natural language input, and the
    // class has a getter row for that setting but no setter row, so construction is where it is
    // chosen.
    c.constructor("Constructor", [](const std::string & a0, bool a1) { Cocoa::NSDateFormatter made{a0, a1}; });
    c.method("DateFormat", [](const Cocoa::NSDateFormatter& self) { (void)self.DateFormat(); });
    c.method("DateFormat", [](Cocoa::NSDateFormatter& self, const std::string & a0) { (void)self.DateFormat(a0); });
    // This row and the next run in opposite directions, text to date and then date to text. Both
    // depend on the format, styles, locale and time zone held by `self`, so earlier setter rows on
    // the same formatter can change what they produce.
    c.method("DateValue", [](const Cocoa::NSDateFormatter& self, const std::string & a0) { (void)self.DateValue(a0); });
    c.method("StringValue", [](const Cocoa::NSDateFormatter& self, const std::shared_ptr<NSDate> & a0) { (void)self.StringValue(a0); });
    c.function("LocalizedDateFormat", [](const std::string & a0, const std::shared_ptr<NSLocale> & a1) { (void)Cocoa::NSDateFormatter::LocalizedDateFormat(a0, a1); });
    // The two style arguments have the same enum type, so exchanging them still compiles. Cocoa
    // takes the date style first and the time style second.
    c.function("LocalizedString", [](const std::shared_ptr<NSDate> & a0, Cocoa::NSDateFormatter::NSDateFormatterStyle a1, Cocoa::NSDateFormatter::NSDateFormatterStyle a2) { (void)Cocoa::NSDateFormatter::LocalizedString(a0, a1, a2); });
    c.function("DefaultFormatterBehavior", []() { (void)Cocoa::NSDateFormatter::DefaultFormatterBehavior(); });
    // There is no `self` here, because Cocoa keeps the default behaviour for the whole process and
    // not per formatter. Running this row can therefore affect formatters created afterwards by
    // other rows, unlike the instance setters below, which touch one object.
    c.function("DefaultFormatterBehavior", [](Cocoa::NSDateFormatter::NSDateFormatterBehavior a0) { (void)Cocoa::NSDateFormatter::DefaultFormatterBehavior(a0); });
    c.method("AllowsNaturalLanguage", [](const Cocoa::NSDateFormatter& self) { (void)self.AllowsNaturalLanguage(); });
    c.method("AMSymbol", [](const Cocoa::NSDateFormatter& self) { (void)self.AMSymbol(); });
    c.method("AMSymbol", [](Cocoa::NSDateFormatter& self, const std::string & a0) { (void)self.AMSymbol(a0); });
    c.method("Calendar", [](const Cocoa::NSDateFormatter& self) { (void)self.Calendar(); });
    c.method("Calendar", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSCalendar> & a0) { (void)self.Calendar(a0); });
    c.method("DateStyle", [](const Cocoa::NSDateFormatter& self) { (void)self.DateStyle(); });
    c.method("DateStyle", [](Cocoa::NSDateFormatter& self, Cocoa::NSDateFormatter::NSDateFormatterStyle a0) { (void)self.DateStyle(a0); });
    c.method("DefaultDate", [](const Cocoa::NSDateFormatter& self) { (void)self.DefaultDate(); });
    c.method("DefaultDate", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSDate> & a0) { (void)self.DefaultDate(a0); });
    c.method("DoesRelativeDateFormatting", [](const Cocoa::NSDateFormatter& self) { (void)self.DoesRelativeDateFormatting(); });
    c.method("DoesRelativeDateFormatting", [](Cocoa::NSDateFormatter& self, bool a0) { (void)self.DoesRelativeDateFormatting(a0); });
    c.method("EraSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.EraSymbols(); });
    // The symbol setters take an NSArray of names and not separate strings, and Cocoa matches
    // names to months, weekdays or quarters by position. A month list, for instance, needs its
    // twelve names in calendar order.
    c.method("EraSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.EraSymbols(a0); });
    c.method("FormatterBehavior", [](const Cocoa::NSDateFormatter& self) { (void)self.FormatterBehavior(); });
    c.method("FormatterBehavior", [](Cocoa::NSDateFormatter& self, Cocoa::NSDateFormatter::NSDateFormatterBehavior a0) { (void)self.FormatterBehavior(a0); });
    c.method("GregorianStartDate", [](const Cocoa::NSDateFormatter& self) { (void)self.GregorianStartDate(); });
    c.method("GregorianStartDate", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSDate> & a0) { (void)self.GregorianStartDate(a0); });
    c.method("Lenient", [](const Cocoa::NSDateFormatter& self) { (void)self.Lenient(); });
    c.method("Lenient", [](Cocoa::NSDateFormatter& self, bool a0) { (void)self.Lenient(a0); });
    c.method("Locale", [](const Cocoa::NSDateFormatter& self) { (void)self.Locale(); });
    c.method("Locale", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSLocale> & a0) { (void)self.Locale(a0); });
    c.method("LongEraSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.LongEraSymbols(); });
    c.method("LongEraSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.LongEraSymbols(a0); });
    c.method("MonthSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.MonthSymbols(); });
    c.method("MonthSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.MonthSymbols(a0); });
    c.method("PMSymbol", [](const Cocoa::NSDateFormatter& self) { (void)self.PMSymbol(); });
    c.method("PMSymbol", [](Cocoa::NSDateFormatter& self, const std::string & a0) { (void)self.PMSymbol(a0); });
    c.method("QuarterSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.QuarterSymbols(); });
    c.method("QuarterSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.QuarterSymbols(a0); });
    c.method("ShortMonthSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.ShortMonthSymbols(); });
    c.method("ShortMonthSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.ShortMonthSymbols(a0); });
    c.method("ShortQuarterSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.ShortQuarterSymbols(); });
    c.method("ShortQuarterSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.ShortQuarterSymbols(a0); });
    // Cocoa keeps standalone names apart from the ordinary ones because some languages inflect a
    // month name when it stands next to a day number. Setting one list does not replace the other,
    // so each has its own getter and setter rows.
    c.method("ShortStandaloneMonthSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.ShortStandaloneMonthSymbols(); });
    c.method("ShortStandaloneMonthSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.ShortStandaloneMonthSymbols(a0); });
    c.method("ShortStandaloneQuarterSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.ShortStandaloneQuarterSymbols(); });
    c.method("ShortStandaloneQuarterSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.ShortStandaloneQuarterSymbols(a0); });
    c.method("ShortStandaloneWeekdaySymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.ShortStandaloneWeekdaySymbols(); });
    c.method("ShortStandaloneWeekdaySymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.ShortStandaloneWeekdaySymbols(a0); });
    c.method("ShortWeekdaySymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.ShortWeekdaySymbols(); });
    c.method("ShortWeekdaySymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.ShortWeekdaySymbols(a0); });
    c.method("StandaloneMonthSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.StandaloneMonthSymbols(); });
    c.method("StandaloneMonthSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.StandaloneMonthSymbols(a0); });
    c.method("StandaloneQuarterSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.StandaloneQuarterSymbols(); });
    c.method("StandaloneQuarterSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.StandaloneQuarterSymbols(a0); });
    c.method("StandaloneWeekdaySymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.StandaloneWeekdaySymbols(); });
    c.method("StandaloneWeekdaySymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.StandaloneWeekdaySymbols(a0); });
    c.method("TimeStyle", [](const Cocoa::NSDateFormatter& self) { (void)self.TimeStyle(); });
    c.method("TimeStyle", [](Cocoa::NSDateFormatter& self, Cocoa::NSDateFormatter::NSDateFormatterStyle a0) { (void)self.TimeStyle(a0); });
    c.method("TimeZone", [](const Cocoa::NSDateFormatter& self) { (void)self.TimeZone(); });
    c.method("TimeZone", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSTimeZone> & a0) { (void)self.TimeZone(a0); });
    c.method("TwoDigitStartDate", [](const Cocoa::NSDateFormatter& self) { (void)self.TwoDigitStartDate(); });
    // This date fixes the hundred years into which two-digit years are placed. With a start of 1
    // January 1950, "50" is read as 1950 and "49" as 2049, because the window runs from 1950 up to
    // the end of 2049.
    c.method("TwoDigitStartDate", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSDate> & a0) { (void)self.TwoDigitStartDate(a0); });
    c.method("VeryShortMonthSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.VeryShortMonthSymbols(); });
    c.method("VeryShortMonthSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.VeryShortMonthSymbols(a0); });
    c.method("VeryShortStandaloneMonthSymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.VeryShortStandaloneMonthSymbols(); });
    c.method("VeryShortStandaloneMonthSymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.VeryShortStandaloneMonthSymbols(a0); });
    c.method("VeryShortStandaloneWeekdaySymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.VeryShortStandaloneWeekdaySymbols(); });
    c.method("VeryShortStandaloneWeekdaySymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.VeryShortStandaloneWeekdaySymbols(a0); });
    c.method("VeryShortWeekdaySymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.VeryShortWeekdaySymbols(); });
    c.method("VeryShortWeekdaySymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.VeryShortWeekdaySymbols(a0); });
    c.method("WeekdaySymbols", [](const Cocoa::NSDateFormatter& self) { (void)self.WeekdaySymbols(); });
    c.method("WeekdaySymbols", [](Cocoa::NSDateFormatter& self, const std::shared_ptr<NSArray> & a0) { (void)self.WeekdaySymbols(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSDictionary>("NSDictionary", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSDictionary made{a0, a1}; });
    // Both parameters have the same type, so the compiler cannot notice if values and keys are
    // exchanged. Cocoa pairs the two arrays by position and raises an exception when their counts
    // differ.
    c.constructor("Constructor", [](const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSArray> & a1) { Cocoa::NSDictionary made{a0, a1}; });
    c.constructor("Constructor", [](const std::vector<std::shared_ptr<NSObject>> & a0, const std::vector<std::shared_ptr<NSObject>> & a1) { Cocoa::NSDictionary made{a0, a1}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSDictionary> & a0) { Cocoa::NSDictionary made{a0}; });
    c.constructor("Constructor", [](const std::filesystem::path & a0) { Cocoa::NSDictionary made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0) { Cocoa::NSDictionary made{a0}; });
    c.function("Create", []() { (void)Cocoa::NSDictionary::Create(); });
    c.function("CreateFromDictionary", [](const std::shared_ptr<NSDictionary> & a0) { (void)Cocoa::NSDictionary::CreateFromDictionary(a0); });
    // The overloads of `CreateFromDictionary` differ only in the pointee, `NSDictionary` above and
    // `Dictionary` here. An untyped `nullptr` would fit both, so the declared parameter is what
    // makes the call resolvable.
    c.function("CreateFromDictionary", [](const std::shared_ptr<Dictionary> & a0) { (void)Cocoa::NSDictionary::CreateFromDictionary(a0); });
    // These are raw Objective-C pointers, not shared wrappers, so the types say nothing about who
    // keeps the objects alive; the caller must hold them for the length of the call. Cocoa does
    // not accept nil as a key or a value in a dictionary.
    c.function("CreateFromObject", [](struct objc_object * a0, struct objc_object * a1) { (void)Cocoa::NSDictionary::CreateFromObject(a0, a1); });
    c.function("CreateFromObjects", [](const std::vector<std::shared_ptr<NSObject>> & a0, const std::vector<std::shared_ptr<NSObject>> & a1) { (void)Cocoa::NSDictionary::CreateFromObjects(a0, a1); });
    c.function("CreateFromFile", [](const std::filesystem::path & a0) { (void)Cocoa::NSDictionary::CreateFromFile(a0); });
    c.function("CreateFromURL", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSDictionary::CreateFromURL(a0); });
    c.method("AllKeys", [](const Cocoa::NSDictionary& self) { (void)self.AllKeys(); });
    // With an argument the question is reversed: Cocoa's `allKeysForObject:` finds the keys that
    // hold a given value. Several keys may share one value, so the answer is a list and not a
    // single key.
    c.method("AllKeys", [](const Cocoa::NSDictionary& self, const std::shared_ptr<NSObject> & a0) { (void)self.AllKeys(a0); });
    c.method("AllValues", [](const Cocoa::NSDictionary& self) { (void)self.AllValues(); });
    c.method("Copy", [](const Cocoa::NSDictionary& self) { (void)self.Copy(); });
    c.method("Count", [](const Cocoa::NSDictionary& self) { (void)self.Count(); });
    // The key is a raw object pointer here, while `HasKey` and the rows after it take a shared
    // NSObject. A wrapper cannot be passed in its place unless it converts to the raw type.
    c.method("Value", [](const Cocoa::NSDictionary& self, struct objc_object * a0) { (void)self.Value(a0); });
    c.method("HasKey", [](const Cocoa::NSDictionary& self, const std::shared_ptr<NSObject> & a0) { (void)self.HasKey(a0); });
    c.method("NSStringValue", [](const Cocoa::NSDictionary& self, const std::shared_ptr<NSObject> & a0) { (void)self.NSStringValue(a0); });
    c.method("NSURLValue", [](const Cocoa::NSDictionary& self, const std::shared_ptr<NSObject> & a0) { (void)self.NSURLValue(a0); });
    c.method("IsEqual", [](const Cocoa::NSDictionary& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.IsEqual(a0); });
    c.method("KeyEnumerator", [](const Cocoa::NSDictionary& self) { (void)self.KeyEnumerator(); });
    c.method("ValueEnumerator", [](const Cocoa::NSDictionary& self) { (void)self.ValueEnumerator(); });
    c.method("WriteToFile", [](const Cocoa::NSDictionary& self, const std::filesystem::path & a0, bool a1) { (void)self.WriteToFile(a0, a1); });
    c.method("WriteToURL", [](const Cocoa::NSDictionary& self, const std::shared_ptr<NSObject> & a0, bool a1) { (void)self.WriteToURL(a0, a1); });
    // The `File...` members up to `FileType` follow Cocoa's additions to NSDictionary for file
    // attributes. They do not touch the disk: each looks up a known key in the dictionary itself,
    // so one that did not come from a file attribute query gives empty or zero answers.
    c.method("FileCreationDate", [](const Cocoa::NSDictionary& self) { (void)self.FileCreationDate(); });
    c.method("FileExtensionHidden", [](const Cocoa::NSDictionary& self) { (void)self.FileExtensionHidden(); });
    c.method("FileGroupOwnerAccountID", [](const Cocoa::NSDictionary& self) { (void)self.FileGroupOwnerAccountID(); });
    c.method("FileGroupOwnerAccountName", [](const Cocoa::NSDictionary& self) { (void)self.FileGroupOwnerAccountName(); });
    c.method("FileHFSCreatorCode", [](const Cocoa::NSDictionary& self) { (void)self.FileHFSCreatorCode(); });
    c.method("FileHFSTypeCode", [](const Cocoa::NSDictionary& self) { (void)self.FileHFSTypeCode(); });
    c.method("FileIsAppendOnly", [](const Cocoa::NSDictionary& self) { (void)self.FileIsAppendOnly(); });
    c.method("FileIsImmutable", [](const Cocoa::NSDictionary& self) { (void)self.FileIsImmutable(); });
    c.method("FileModificationDate", [](const Cocoa::NSDictionary& self) { (void)self.FileModificationDate(); });
    c.method("FileOwnerAccountID", [](const Cocoa::NSDictionary& self) { (void)self.FileOwnerAccountID(); });
    c.method("FileOwnerAccountName", [](const Cocoa::NSDictionary& self) { (void)self.FileOwnerAccountName(); });
    // POSIX permissions are a number normally written in octal. Mode 0644 is 6 * 64 + 4 * 8 + 4 =
    // 420 in decimal, which is what a debugger showing plain decimal would print.
    c.method("FilePosixPermissions", [](const Cocoa::NSDictionary& self) { (void)self.FilePosixPermissions(); });
    c.method("FileSize", [](const Cocoa::NSDictionary& self) { (void)self.FileSize(); });
    c.method("FileSystemFileNumber", [](const Cocoa::NSDictionary& self) { (void)self.FileSystemFileNumber(); });
    c.method("FileSystemNumber", [](const Cocoa::NSDictionary& self) { (void)self.FileSystemNumber(); });
    c.method("FileType", [](const Cocoa::NSDictionary& self) { (void)self.FileType(); });
    c.method("Operator_Convert", [](const Cocoa::NSDictionary& self) { (void)self.Operator_Convert(); });
    c.method("VariantValue", [](const Cocoa::NSDictionary& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSEnumerator>("NSEnumerator", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSEnumerator made{a0, a1}; });
    // `self` is const for the wrapper only. The underlying enumerator still moves forward with
    // each call, so the row uses up one element and the order in which rows run on a shared
    // instance matters.
    c.method("NextObject", [](const Cocoa::NSEnumerator& self) { (void)self.NextObject(); });
    // Cocoa returns only what has not been visited yet. After one `NextObject` on an enumerator
    // over three elements this gives the remaining two, and on a finished enumerator it gives an
    // empty array.
    c.method("AllObjects", [](const Cocoa::NSEnumerator& self) { (void)self.AllObjects(); });
  }
  {
    auto& c = table.of<Cocoa::NSError>("NSError", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSError made{a0, a1}; });
    // The constructor and the `Create` function below take identical arguments: domain string,
    // code, then a dictionary of details. A code has meaning only together with its domain, as the
    // same number can stand for different errors in two domains.
    c.constructor("Constructor", [](const std::string & a0, long a1, const std::shared_ptr<NSDictionary> & a2) { Cocoa::NSError made{a0, a1, a2}; });
    c.function("Create", [](const std::string & a0, long a1, const std::shared_ptr<NSDictionary> & a2) { (void)Cocoa::NSError::Create(a0, a1, a2); });
    c.method("Code", [](const Cocoa::NSError& self) { (void)self.Code(); });
    c.method("Domain", [](const Cocoa::NSError& self) { (void)self.Domain(); });
    c.method("HelpAnchor", [](const Cocoa::NSError& self) { (void)self.HelpAnchor(); });
    // In Cocoa the localized texts are looked up in the error's details dictionary, and the
    // description falls back to a text built from domain and code when none was supplied. The
    // other texts have no such promise and may be absent.
    c.method("LocalizedDescription", [](const Cocoa::NSError& self) { (void)self.LocalizedDescription(); });
    c.method("LocalizedFailureReason", [](const Cocoa::NSError& self) { (void)self.LocalizedFailureReason(); });
    c.method("LocalizedRecoveryOptions", [](const Cocoa::NSError& self) { (void)self.LocalizedRecoveryOptions(); });
    c.method("LocalizedRecoverySuggestion", [](const Cocoa::NSError& self) { (void)self.LocalizedRecoverySuggestion(); });
    c.method("RecoveryAttempter", [](const Cocoa::NSError& self) { (void)self.RecoveryAttempter(); });
    c.method("UserInfo", [](const Cocoa::NSError& self) { (void)self.UserInfo(); });
    c.method("Operator_Convert", [](const Cocoa::NSError& self) { (void)self.Operator_Convert(); });
    // The remaining rows are static and take nothing, so they need no error instance. Each is
    // named after a Foundation constant, either a key for the details dictionary or an error
    // domain, and is called as a function and not read as a variable.
    c.function("NSErrorFailingURLStringKey", []() { (void)Cocoa::NSError::NSErrorFailingURLStringKey(); });
    c.function("NSFilePathErrorKey", []() { (void)Cocoa::NSError::NSFilePathErrorKey(); });
    c.function("NSHelpAnchorErrorKey", []() { (void)Cocoa::NSError::NSHelpAnchorErrorKey(); });
    c.function("NSLocalizedDescriptionKey", []() { (void)Cocoa::NSError::NSLocalizedDescriptionKey(); });
    c.function("NSLocalizedFailureReasonErrorKey", []() { (void)Cocoa::NSError::NSLocalizedFailureReasonErrorKey(); });
    c.function("NSLocalizedRecoveryOptionsErrorKey", []() { (void)Cocoa::NSError::NSLocalizedRecoveryOptionsErrorKey(); });
    c.function("NSLocalizedRecoverySuggestionErrorKey", []() { (void)Cocoa::NSError::NSLocalizedRecoverySuggestionErrorKey(); });
    c.function("NSMachErrorDomain", []() { (void)Cocoa::NSError::NSMachErrorDomain(); });
    c.function("NSOSStatusErrorDomain", []() { (void)Cocoa::NSError::NSOSStatusErrorDomain(); });
    c.function("NSPOSIXErrorDomain", []() { (void)Cocoa::NSError::NSPOSIXErrorDomain(); });
    c.function("NSRecoveryAttempterErrorKey", []() { (void)Cocoa::NSError::NSRecoveryAttempterErrorKey(); });
    c.function("NSStringEncodingErrorKey", []() { (void)Cocoa::NSError::NSStringEncodingErrorKey(); });
    c.function("NSUnderlyingErrorKey", []() { (void)Cocoa::NSError::NSUnderlyingErrorKey(); });
    c.function("NSURLErrorFailingURLErrorKey", []() { (void)Cocoa::NSError::NSURLErrorFailingURLErrorKey(); });
    c.function("NSURLErrorFailingURLPeerTrustErrorKey", []() { (void)Cocoa::NSError::NSURLErrorFailingURLPeerTrustErrorKey(); });
    c.function("NSURLErrorFailingURLStringErrorKey", []() { (void)Cocoa::NSError::NSURLErrorFailingURLStringErrorKey(); });
    c.function("NSURLErrorKey", []() { (void)Cocoa::NSError::NSURLErrorKey(); });
  }
  {
    auto& c = table.of<Cocoa::NSFormatter>("NSFormatter", {"NSObject"});
    // NSFormatter is an abstract base in Cocoa, and construction from an existing object is its
    // only row. Formatting itself is covered where a concrete class, NSDateFormatter, has its own
    // rows.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSFormatter made{a0, a1}; });
  }
  {
    auto& c = table.of<Cocoa::NSIndexSet>("NSIndexSet", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSIndexSet made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSIndexSet made{}; });
    c.constructor("Constructor", [](Cocoa::NSRange a0) { Cocoa::NSIndexSet made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSIndexSet> & a0) { Cocoa::NSIndexSet made{a0}; });
    // A single index is an `unsigned int` and a span of indexes is an NSRange, each with its own
    // overload. Here 5 means the set holding just index 5, whereas a range with location 0 and
    // length 5 means the indexes 0 to 4.
    c.constructor("Constructor", [](unsigned int a0) { Cocoa::NSIndexSet made{a0}; });
    c.function("Create", []() { (void)Cocoa::NSIndexSet::Create(); });
    c.function("CreateWithIndex", [](unsigned int a0) { (void)Cocoa::NSIndexSet::CreateWithIndex(a0); });
    c.function("CreateWithRange", [](Cocoa::NSRange a0) { (void)Cocoa::NSIndexSet::CreateWithRange(a0); });
    c.method("Count", [](const Cocoa::NSIndexSet& self) { (void)self.Count(); });
    // An empty set has no first or last index, and Cocoa answers `NSNotFound` in that case. That
    // value is a very large integer and not -1 or 0, so code that uses the result must compare
    // against it before indexing.
    c.method("FirstIndex", [](const Cocoa::NSIndexSet& self) { (void)self.FirstIndex(); });
    c.method("LastIndex", [](const Cocoa::NSIndexSet& self) { (void)self.LastIndex(); });
    c.method("Contains", [](const Cocoa::NSIndexSet& self, Cocoa::NSRange a0) { (void)self.Contains(a0); });
    c.method("Contains", [](const Cocoa::NSIndexSet& self, const std::shared_ptr<NSIndexSet> & a0) { (void)self.Contains(a0); });
    c.method("Contains", [](const Cocoa::NSIndexSet& self, unsigned int a0) { (void)self.Contains(a0); });
    // This is the overload of `Count` limited to a range, registered apart from the one without
    // arguments. For a set holding 2, 3 and 9, the range with location 0 and length 5 covers 0 to
    // 4 and so counts two.
    c.method("Count", [](const Cocoa::NSIndexSet& self, Cocoa::NSRange a0) { (void)self.Count(a0); });
    // Intersecting needs one shared index, while `Contains` with a range needs all of them. For a
    // set holding 2 and 3 and the range with location 3 and length 4, which covers 3 to 6,
    // `intersects` is true and `Contains` is false.
    c.method("intersects", [](const Cocoa::NSIndexSet& self, Cocoa::NSRange a0) { (void)self.intersects(a0); });
    // A named member stands in for a comparison operator here, so the row calls it with a dot and
    // passes the other set by shared pointer. Writing `==` between two pointers would compare the
    // pointers and not the indexes.
    c.method("Operator_Compare", [](const Cocoa::NSIndexSet& self, const std::shared_ptr<NSIndexSet> & a0) { (void)self.Operator_Compare(a0); });
    c.method("Indexes", [](const Cocoa::NSIndexSet& self) { (void)self.Indexes(); });
    c.method("VariantValue", [](const Cocoa::NSIndexSet& self) { (void)self.VariantValue(); });
  }
}

// Every public member of the wrappers of native strings, numbers, values, mutable collections,
// locales, time zones and run loops, with each kind of bad input.
#include "tests/native/sweep/Sweep.h"

#include "native/foundation/FoundationWrappers.h"

#include <gtest/gtest.h>

// Runs one sweep over the string, number, value, collection, locale, time zone, run loop and pipe
// wrappers. A single table, local to the test, carries everything: three functions defined
// elsewhere fill it through a reference, the expect lines then name the members wanted for each
// class, and one run does the work and returns the totals. The wrapper classes have to be
// registered before the table is built, and the table has to be complete before run. The body
// holds no gtest assertion of its own, so its verdict rests on the table's calls.
void addRootMembers(sweep::Table& table);
// These declarations stand outside the unnamed namespace because their definitions are in other
// source files; inside it they would get internal linkage and the link would fail. With no shared
// header between them, a changed parameter type here still compiles and shows up only as an
// undefined symbol.
void addCollectionMembers(sweep::Table& table);
void addValueMembers(sweep::Table& table);

namespace {

TEST(Sweep, StringsNumbersAndValues) {
  // As the program does first: the wrapper classes and the methods GNUstep lacks.
  Cocoa::RegisterFoundationWrappers();
  sweep::Table table;
  table.rowsPerChild(12);
  addRootMembers(table);
  // The bases of the mutable collections.
  addCollectionMembers(table);
  addValueMembers(table);
  // The names are plain strings, so the compiler cannot tell when one goes stale: a member renamed
  // in a wrapper has to be renamed here by hand, with the same case and punctuation, as in Copy_.
  // Constructors are left out of these lists, while named creators such as CreateWithString are in
  // them.
  table.expect("NSString", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "Hash", "HasPrefix", "LastPathComponent", "Left", "StringValue", "Length", "Create", "CreateWithString", "AbbreviatedPath", "AppendPathComponent", "AppendPathExtension", "BooleanValue", "BoundingRect", "BoundingSize", "CanBeConverted", "Char", "Chars", "Compare", "CompareCaseInsensitive", "CompareLocalized", "CompareLocalizedCaseInsensitive", "CompareLocalizedStandard", "Draw", "EscapedURL", "ExpandedPath", "FastestEncoding", "FileSystemRepresentation", "HasSuffix", "Instr", "IsEqual", "Len", "LenB", "MaxLenB", "Mid", "PathComponents", "PropertyList", "RemoveExtension", "ReplaceAll", "ResolvePath", "SmallestEncoding", "Split", "StandardizePath", "Trim", "UnescapedURL", "AvailableStringEncodings", "LocalizedNameOfStringEncoding", "AbsolutePath", "DoubleValue", "Int64Value", "IntegerValue", "SingleValue"});
  table.expect("NSValue", {"VariantValue", "CopyInto", "Equals", "NSPointValue", "NSRangeValue", "NSRectValue", "NSSizeValue", "PtrValue", "CreateWithBytes", "CreateWithPoint", "CreateWithRange", "CreateWithRect", "CreateWithSize"});
  // The integer names come in pairs: for 8, 16, 32 and 64 bits, signed and unsigned, there is a
  // getter and a creator, for example UInt16Value with CreateWithUInt16. A new width therefore
  // needs two names. SingleValue has no creator beside it.
  table.expect("NSNumber", {"VariantValue", "Compare", "Description1", "BooleanValue", "DoubleValue", "Int16Value", "Int32Value", "Int64Value", "Int8Value", "IntegerValue", "SingleValue", "StringValue", "UInt16Value", "UInt32Value", "UInt64Value", "UInt8Value", "GetObjcType", "CreateWithBoolean", "CreateWithBytes", "CreateWithDouble", "CreateWithInt16", "CreateWithInt32", "CreateWithInt64", "CreateWithInt8", "CreateWithInteger", "CreateWithUInt16", "CreateWithUInt32", "CreateWithUInt64", "CreateWithUInt8"});
  // This list is short because reading members such as Length and Mid are asked for under
  // NSString; only VariantValue, Create and CreateWithString are named in both.
  table.expect("NSMutableString", {"Append", "Delete", "Insert", "Replace", "VariantValue", "Create", "CreateWithCapacity", "CreateWithString"});
  table.expect("NSMutableCharacterSet", {"VariantValue", "AddCharacters", "AddCharactersInString", "FormIntersectionWithCharacterSet", "FormUnionWithCharacterSet", "Intersect", "Invert", "RemoveCharacters", "RemoveCharactersInString", "Union", "CharacterSetWithContentsOfFile", "CharacterSetWithCharactersInString", "AlphanumericCharacterSet", "CapitalizedLetterCharacterSet", "ControlCharacterSet", "DecimalDigitCharacterSet", "DecomposableCharacterSet", "IllegalCharacterSet", "LetterCharacterSet", "LowercaseLetterCharacterSet", "NewlineCharacterSet", "NonBaseCharacterSet", "PunctuationCharacterSet", "SymbolCharacterSet", "UppercaseLetterCharacterSet", "WhitespaceAndNewlineCharacterSet", "WhitespaceCharacterSet", "CharacterSetWithBitmapRepresentation", "CharacterSetWithRange"});
  // NSArray has no line of its own, so reading members such as ContainsObject and IndexOf are
  // asked for here, next to the changing ones such as Append and RemoveLast. The dictionary line
  // mixes the two kinds in the same way.
  table.expect("NSMutableArray", {"VariantValue", "ArrayByAddingObject", "ArrayByAddingObjectsFromArray", "ContainsObject", "Copy", "Enumerator", "IndexOf", "IndexOfObjectIdentical", "IsEqual", "Join", "LastValue", "ReverseEnumerator", "StringValues", "Subarray", "Value", "Values", "ValuesArray", "Write", "Append", "Insert", "Remove", "RemoveAll", "RemoveIdentical", "RemoveLast", "Replace", "Create", "CreateWithArray", "CreateWithCapacity", "CreateWithFile", "CreateWithObject", "CreateWithObjects", "CreateWithURL"});
  table.expect("NSMutableIndexSet", {"VariantValue", "Contains", "Count", "Add", "Remove", "RemoveAll", "Shift", "FirstIndex", "LastIndex", "Create", "CreateWithIndex", "CreateWithRange"});
  table.expect("NSMutableDictionary", {"VariantValue", "AllKeys", "AllValues", "Copy", "FileCreationDate", "HasKey", "IsEqual", "KeyEnumerator", "NSStringValue", "NSURLValue", "Value", "ValueEnumerator", "WriteToFile", "WriteToURL", "AddEntries", "Clear", "Remove", "RemoveAll", "Replace", "CreateWithObject", "CreateWithObjects", "Create", "CreateWithCapacity", "CreateWithDictionary", "CreateWithFile", "CreateWithURL"});
  table.expect("NSSet", {"VariantValue", "AllObjects", "AnyObject", "ContainsObject", "Count", "Description", "Enumerator", "FilteredSet", "Intersects", "IsEqual", "IsSubsetOf", "MakeObjectsPerformSelector", "SetByAddingObject", "SetByAddingObjectsFromArray", "SetByAddingObjectsFromSet", "SortedArray", "Value", "Create", "CreateWithArray", "CreateWithObject", "CreateWithObjects", "CreateWithSet"});
  table.expect("NSLocale", {"VariantValue", "DisplayName", "LocaleIdentifier", "LocaleObject", "CurrentLocale", "AutoupdatingCurrentLocale", "SystemLocale", "CanonicalLocaleIdentifier", "Components", "LocaleID", "CharacterDirection", "LineDirection", "LocaleIDFromWindowsLocaleCode", "WindowsLocaleCodeFromLocaleID", "AvailableLocaleIdentifiers", "CommonISOCurrencyCodes", "ISOCountryCodes", "ISOCurrencyCodes", "ISOLanguageCodes", "PreferredLanguages"});
  table.expect("NSTimeZone", {"VariantValue", "AbbreviationForDate", "DSTOffsetForDate", "IsDSTForDate", "IsEqual", "LocalizedName", "NextDSTTransition", "SecondsFromGMTForDate", "SystemTimeZone", "LocalTimeZone", "DefaultTimeZone", "CreateFromName", "CreateFromAbbreviation", "ResetSystemTimeZone", "KnownTimeZoneNames", "AbbreviationDictionary", "DataVersion", "Name", "Abbreviation", "Description", "SecondsFromGMT", "IsDST", "DSTOffset"});
  table.expect("NSRunLoop", {"Current", "Main", "VariantValue", "AcceptInput", "AddPort", "AddTimer", "CancelPerformSelector", "CancelPerformSelectors", "CurrentMode", "LimitDate", "PerformSelector", "RemovePort", "Run"});
  table.expect("NSPipe", {"VariantValue", "ReadHandle", "WriteHandle", "NewPipe"});
  // Nothing is added to the table after this call, so a new class or expect line belongs above it.
  const auto size = table.run();
  // RecordProperty writes the totals into the XML or JSON report as attributes of this test and
  // compares nothing, so a drop in coverage is visible there without failing here. A repeated key
  // would overwrite the earlier value, hence three distinct keys. The casts select the integer
  // form whatever type the counters have.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace

// Every public member of the wrappers of native collections, data, dates and formatters, with each
// kind of bad input.
#include "tests/native/sweep/Sweep.h"

#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSByteCountFormatter.h"

#include <gtest/gtest.h>

// Fills one sweep table with members of the Foundation wrappers and runs it as a single GoogleTest
// case. Rows come from the two functions declared here, which receive the table by reference, and
// from one row written in the test body. The test then states, class by class, the member names it
// expects, runs the table and records the totals. Order matters: the wrapper classes are
// registered before anything else, and the rows and expected names are in place before run().
void addRootMembers(sweep::Table& table);
// Like the declaration above, this has to stay outside the unnamed namespace. Inside it, the same
// line would declare a different function with internal linkage, and the call in the test would
// not link.
void addCollectionMembers(sweep::Table& table);

namespace {

TEST(Sweep, CollectionsDataAndDates) {
  // As the program does first: the wrapper classes and the methods GNUstep lacks.
  Cocoa::RegisterFoundationWrappers();
  sweep::Table table;
  table.rowsPerChild(12);
  addRootMembers(table);
  addCollectionMembers(table);
  // The type argument is void because the lambda makes a static call and needs no formatter
  // object. The count is a signed 64-bit value, so negative sizes can be passed as well as very
  // large ones. Both strings here, the class and the member, are spelled the same way in the last
  // expect() below.
  table.of<void>("NSByteCountFormatter", {}).function(
      "ByteCountWithStyle", [](std::int64_t count, Cocoa::NSByteCountFormatter::CountStyle style) {
        (void)Cocoa::NSByteCountFormatter::ByteCountWithStyle(count, style);
      });
  // Expected names are plain strings, so the compiler cannot catch a misspelled or outdated one;
  // renaming a member means editing its string here too. Copy and Copy_ are separate entries, and
  // a conversion operator is listed by its full text, such as "operator std::vector<std::string>".
  table.expect("NSArray", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "ArrayByAddingObject", "ArrayByAddingObjectsFromArray", "ContainsObject", "Copy", "Enumerator", "IndexOf", "IndexOfObjectIdentical", "IsEqual", "Join", "LastValue", "ReverseEnumerator", "StringValues", "Subarray", "Value", "Values", "ValuesArray", "Write", "Count", "Create", "CreateFromArrayOfStrings", "CreateFromNSArray", "CreateFromObjectsArray", "CreateWithArray", "CreateWithFile", "CreateWithObject", "CreateWithObjects", "CreateWithURL", "operator std::vector<std::string>", "operator std::vector<std::shared_ptr<NSObject>>"});
  // Of the ten names that open the NSArray list, from Autorelease to VariantValue, only
  // VariantValue appears here. The NSData, NSCharacterSet and NSDateFormatter lists repeat all
  // ten.
  table.expect("NSDate", {"VariantValue", "AddTimeInterval", "Compare", "Description", "Earlier", "IsEqual", "TimeInterval", "TimeIntervalSince1970", "TimeIntervalSinceReference", "DateSince", "DateSince1970", "DateSinceNow", "DateSinceReference", "DistantFuture", "DistantPast", "Now"});
  table.expect("NSCalendar", {"VariantValue", "Components", "DateByAddingComponents", "DateFromComponents", "MaximumRangeOfUnit", "MinimumRangeOfUnit", "OrdinalityOfUnit", "RangeOfUnit", "AutoupdatingCurrentCalendar", "CurrentCalendar", "FirstWeekday", "Identifier", "Locale", "MinimumDaysInFirstWeek", "TimeZone"});
  table.expect("NSDateComponents", {"VariantValue", "Calendar", "DateComponent", "Day", "Era", "Hour", "Minute", "Month", "Quarter", "Second", "TimeZone", "Week", "Weekday", "WeekdayOrdinal", "WeekOfMonth", "WeekOfYear", "Year", "YearForWeekOfYear"});
  table.expect("NSError", {"Create", "Code", "Domain", "HelpAnchor", "LocalizedDescription", "LocalizedFailureReason", "LocalizedRecoveryOptions", "LocalizedRecoverySuggestion", "RecoveryAttempter", "UserInfo", "VariantValue"});
  table.expect("NSIndexSet", {"VariantValue", "Contains", "Count", "Create", "CreateWithIndex", "CreateWithRange", "FirstIndex", "LastIndex"});
  table.expect("NSEnumerator", {"AllObjects", "NextObject", "VariantValue"});
  table.expect("NSDictionary", {"VariantValue", "AllKeys", "AllValues", "Copy", "FileCreationDate", "FileExtensionHidden", "FileGroupOwnerAccountID", "FileGroupOwnerAccountName", "FileHFSCreatorCode", "FileHFSTypeCode", "FileIsAppendOnly", "FileIsImmutable", "FileModificationDate", "FileOwnerAccountID", "FileOwnerAccountName", "FilePosixPermissions", "FileSize", "FileSystemFileNumber", "FileSystemNumber", "HasKey", "IsEqual", "KeyEnumerator", "NSStringValue", "NSURLValue", "Value", "ValueEnumerator", "WriteToFile", "WriteToURL", "Count", "Create", "CreateFromDictionary", "CreateFromFile", "CreateFromObject", "CreateFromObjects", "CreateFromURL"});
  table.expect("NSData", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "Data", "IsEqual", "RangeOfData", "StringValue", "Subdata", "WriteToFile", "WriteToURL", "Length", "Create", "CreateWithData", "CreateWithFile", "CreateWithMemoryBlock", "CreateWithString", "CreateWithURL"});
  // MutableCopy and MakeMutableCopy are both expected, as two distinct members.
  table.expect("NSCharacterSet", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "AllowedCharacters", "BitmapRepresentation", "CharacterIsMember", "HasMemberInPlane", "InvertedSet", "IsSupersetOfSet", "LongCharacterIsMember", "MakeMutableCopy", "CharacterSetWithBitmapRepresentation", "CharacterSetWithRange", "CreateFromFile", "CreateFromString", "AlphanumericCharacterSet", "CapitalizedLetterCharacterSet", "ControlCharacterSet", "DecimalDigitCharacterSet", "DecomposableCharacterSet", "IllegalCharacterSet", "LetterCharacterSet", "LowercaseLetterCharacterSet", "NewlineCharacterSet", "NonBaseCharacterSet", "PunctuationCharacterSet", "SymbolCharacterSet", "UppercaseLetterCharacterSet", "WhitespaceAndNewlineCharacterSet", "WhitespaceCharacterSet"});
  table.expect("NSDateFormatter", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "DateFormat", "DateValue", "StringValue", "LocalizedDateFormat", "LocalizedString", "DefaultFormatterBehavior", "AllowsNaturalLanguage", "AMSymbol", "Calendar", "DateStyle", "DefaultDate", "DoesRelativeDateFormatting", "EraSymbols", "FormatterBehavior", "GregorianStartDate", "Lenient", "Locale", "LongEraSymbols", "MonthSymbols", "PMSymbol", "QuarterSymbols", "ShortMonthSymbols", "ShortQuarterSymbols", "ShortStandaloneMonthSymbols", "ShortStandaloneQuarterSymbols", "ShortStandaloneWeekdaySymbols", "ShortWeekdaySymbols", "StandaloneMonthSymbols", "StandaloneQuarterSymbols", "StandaloneWeekdaySymbols", "TimeStyle", "TimeZone", "TwoDigitStartDate", "VeryShortMonthSymbols", "VeryShortStandaloneMonthSymbols", "VeryShortStandaloneWeekdaySymbols", "VeryShortWeekdaySymbols", "WeekdaySymbols"});
  table.expect("NSByteCountFormatter", {"ByteCountWithStyle"});
  // run() comes after the last row and the last expected list, and its result carries the three
  // totals recorded below.
  const auto size = table.run();
  // RecordProperty attaches each total to this test's entry in the GoogleTest report, so a drop in
  // coverage can be seen there. The casts select its int overload, which holds totals up to
  // 2147483647.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace

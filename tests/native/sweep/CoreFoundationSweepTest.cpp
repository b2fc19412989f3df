// Every public member of the Core Foundation wrappers: the root and its property lists, arrays,
// dictionaries, booleans, bundles, data, dates, errors, attributed strings, strings, numbers, UUIDs,
// the null value, the preferences and the conversion of framework values, with each kind of bad input.
#include "tests/native/sweep/Sweep.h"

#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFPropertyList.h"
#include "native/corefoundation/CFString.h"
#include "tests/support/FreshDefaults.h"

#include <gtest/gtest.h>

// Builds one table of the Core Foundation wrappers' members, runs it and records how much it
// covered. Two functions defined elsewhere fill most of the table; the test then names the calls
// to leave out, adds two entries that need a null test first, and states the names expected for
// each group. All of this has to come before the run, which works on the table as it stands. The
// body makes no assertion of its own and uses only the counts that the run returns.
void addCoreFoundationMembers(sweep::Table& table);
// Both declarations stay outside the unnamed namespace. Inside it they would name functions local
// to this file, and the link would not find their definitions.
void addCoreFoundationValueMembers(sweep::Table& table);

namespace {

// The order of the locals matters: the fresh defaults are made before the table and destroyed
// after it, so they are in place for the table's whole life, the run included.
TEST(Sweep, CoreFoundationWrappers) {
  // The preferences' members write the settings of the sweep's own process.
  testing_support::FreshDefaults defaults;
  sweep::Table table;
  // Set before the run, like the rest of the table's setup.
  table.rowsPerChild(12);
  addCoreFoundationMembers(table);
  addCoreFoundationValueMembers(table);
  // The bytes come as a raw pointer with their length, as from the caller's memory: the sweep's
  // ordinary pointer (a string reference) with a length of 2^63 - 1 names memory that is not there,
  // and GNUstep copies what it is told to.
  table.leaveOut("CFMutableData", "Append", "a raw pointer and a length past its memory are the caller's fault");
  // Replace has the same pairing as Append, in its last two arguments. Delete is not named here,
  // as it takes only two numbers.
  table.leaveOut("CFMutableData", "Replace", "a raw pointer and a length past its memory are the caller's fault");
  // The members that take an object by reference, called with the object of each input.
  table.of<CoreFoundation::CFData>("CFData", {"CFPropertyList"})
      .constructor("Constructor", [](const std::shared_ptr<MemoryBlock>& bytes) {
        // Dereferencing an empty shared pointer is undefined, so for a null input the lambda
        // returns without constructing anything. This entry joins the CFData constructors under
        // the same label.
        if (bytes != nullptr) CoreFoundation::CFData made{*bytes};
      });
  // Uses the group name under which NewCFPropertyList and XMLValue are already registered, so the
  // free functions stay together.
  table.of<void>("CFPropertyList functions", {})
      .function("Write", [](const std::shared_ptr<CoreFoundation::CFString>& list, CFWriteStreamRef stream, int format,
                            std::string message) {
        // Write needs an object and not a pointer, so a null list ends the entry here. The stream
        // has no such test and is passed on even when null. The message is the lambda's own copy,
        // so whatever the call may write to it is gone afterwards.
        if (list != nullptr) (void)CoreFoundation::Write(*list, stream, format, message);
      });
  // In these lists a name stands once however many overloads it has: CFArray has three
  // constructors and one Constructor. The names are in byte order, which puts capitals before
  // small letters, so debugRefCount comes after WriteToFile where it occurs.
  table.expect("CFArray", {"ClassID", "Clone", "Constructor", "Count", "CreateFromObjectsArray", "CreateFromPListFile", "CreateFromPListString", "Equals", "Event_ClassID", "Event_VariantValue", "Handle", "Hash", "IsNULL", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "Value", "VariantValue", "WriteToFile"});
  table.expect("CFArrayExtension", {"CFStringRefValue", "CFValue", "StringValues"});
  // Lists are not derived from the base name alone. CFAttributedString and CFBundle both name
  // CFType as their base, yet Equals and Hash stand only in the list for CFBundle.
  table.expect("CFAttributedString", {"ClassID", "Constructor", "GetString", "Length"});
  table.expect("CFBoolean", {"BooleanValue", "ClassID", "Constructor", "CreateFromPListFile", "CreateFromPListString", "Description", "Equals", "Event_ClassID", "Event_VariantValue", "Get", "GetFalse", "GetTrue", "Handle", "Hash", "IsNULL", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "VariantValue", "WriteToFile", "debugRefCount"});
  table.expect("CFBundle", {"Application", "ClassID", "Constructor", "DataPointerNotRetained", "Equals", "Event_ClassID", "ExecutableFile", "FolderItemValue", "FrameworksDirectory", "FunctionPointerForName", "Handle", "Hash", "Identifier", "InfoDictionary", "InfoDictionaryValue", "IsNULL", "Load", "NewCFBundleFromID", "NewCFBundleFromURL", "NewCFBundlesFromFolder", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Resource", "ResourcesDirectory", "Retain", "Show", "StringPointerRetained", "SupportFilesDirectory", "TypeID", "URL", "VariantValue", "WriteToFile"});
  // SystemSymbol is registered in this group but not listed, so a list is not simply a copy of the
  // registered labels.
  table.expect("CFBundle functions", {"Bundle", "CFConstant", "kCFAllocatorNull"});
  table.expect("CFData", {"ClassID", "Constructor", "CreateFromPListFile", "CreateFromPListString", "Data", "Equals", "Event_ClassID", "Event_VariantValue", "Handle", "Hash", "IsNULL", "Length", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "VariantValue", "WriteToFile"});
  // CFDate and CFArray have the same base, but Event_ClassID is only in the list for CFArray. Do
  // not copy one class's list to another.
  table.expect("CFDate", {"AbsoluteTime", "AbsoluteTimeIntervalSince1904", "ClassID", "Constructor", "CreateFromPListFile", "CreateFromPListString", "CurrentAbsoluteTime", "DateValue", "Equals", "Handle", "Hash", "IsNULL", "Operator_Compare", "Operator_Convert", "Operator_Subtract", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "VariantValue", "WriteToFile"});
  table.expect("CFDictionary", {"AsDictionary", "ClassID", "Constructor", "Count", "CreateFromDictionary", "CreateFromPListFile", "CreateFromPListString", "Equals", "Handle", "HasKey", "HasValue", "Hash", "IsNULL", "Keys", "Lookup", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "Value", "VariantValue", "WriteToFile"});
  table.expect("CFError", {"ClassID", "Code", "Constructor", "Description", "Domain", "Equals", "Event_ClassID", "Event_VariantValue", "Handle", "Hash", "IsNULL", "Operator_Compare", "Operator_Convert", "RaiseExceptionAndRelease", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "VariantValue", "WriteToFile"});
  table.expect("CFMutableArray", {"Append", "Clone", "Constructor", "Count", "CreateFromPListFile", "CreateFromPListString", "Equals", "Event_ClassID", "Event_VariantValue", "Handle", "Hash", "IsNULL", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "Value", "VariantValue", "WriteToFile"});
  // Append and Replace are in this list even though leaveOut names them above; the two settings
  // are kept separately. Data and Length come from the CFData group.
  table.expect("CFMutableData", {"Append", "Constructor", "CreateFromPListFile", "CreateFromPListString", "Data", "Delete", "Equals", "Event_ClassID", "Event_VariantValue", "Handle", "Hash", "IsNULL", "Length", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Replace", "Retain", "Show", "TypeID", "VariantValue", "WriteToFile"});
  table.expect("CFMutableDictionary", {"AsDictionary", "Clear", "Constructor", "Count", "CreateFromPListFile", "CreateFromPListString", "Equals", "Handle", "HasKey", "HasValue", "Hash", "IsNULL", "Keys", "Lookup", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Remove", "Retain", "Show", "TypeID", "Value", "VariantValue", "WriteToFile"});
  table.expect("CFMutableString", {"Append", "Constructor", "CreateArrayWithFindResults", "CreateFromPListFile", "CreateFromPListString", "InsertString", "Length", "NormalizeUnicode", "Operator_Compare", "Operator_Convert", "Reference", "StringCompareWithOptions", "StringFindWithOptions", "StringValue", "ToLowercase", "ToUppercase", "TrimString", "TrimWhitespace", "VariantValue", "WriteToFile"});
  table.expect("CFNull", {"ClassID", "Constructor", "Description", "Equals", "Handle", "Hash", "IsNULL", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "TypeID", "VariantValue", "WriteToFile", "debugRefCount"});
  table.expect("CFNumber", {"ClassID", "Constructor", "CreateFromPListFile", "CreateFromPListString", "DoubleValue", "Int64Value", "IntegerValue", "IsFloat", "NaN", "NegativeInfinity", "Operator_Compare", "Operator_Convert", "PositiveInfinity", "Reference", "Type", "Value", "VariantValue", "WriteToFile"});
  table.expect("CFPreferences", {"Dirty", "Sync", "Value", "VariantValue"});
  table.expect("CFPropertyList", {"Equals", "Operator_Convert", "Reference", "VariantValue", "WriteToFile"});
  // Write, added above, is not among the names expected for this group.
  table.expect("CFPropertyList functions", {"NewCFPropertyList", "XMLValue"});
  table.expect("CFString", {"ClassID", "Constructor", "CreateArrayWithFindResults", "CreateFromPListFile", "CreateFromPListString", "Description", "Equals", "Handle", "Hash", "IsNULL", "Length", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "StringCompareWithOptions", "StringFindWithOptions", "StringValue", "TypeID", "VariantValue", "WriteToFile", "debugRefCount"});
  table.expect("CFType", {"Constructor", "CreateFromPListFile", "CreateFromPListString", "Description", "Equals", "Event_ClassID", "Event_VariantValue", "FromHandle", "Handle", "Hash", "IsNULL", "NewObject", "Operator_Compare", "Operator_Convert", "RefCount", "Reference", "Release", "Retain", "Show", "TypeDescription", "TypeID", "VariantValue", "WriteToFile", "debugRefCount"});
  table.expect("CFTypeFromVariant", {"CFTypeFromVariant"});
  table.expect("CFUUID", {"ClassID", "Constructor", "Equals", "GetBytes", "Operator_Convert", "StringValue", "VariantValue"});
  table.expect("CarbonBundle", {"Bundle"});
  // HexAddress is registered with these functions but is not in the list.
  table.expect("CoreFoundation", {"CFTypeRefMake", "EndianSwap", "NotRetainedStringValue", "RetainedStringValue", "StringValue"});
  // Everything above only describes the work. An entry or expectation added below this line would
  // come too late for the run.
  const auto size = table.run();
  // RecordProperty puts the counts into GoogleTest's report beside the test's result. The casts
  // pick its integer form, and the counts have to fit an int.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace

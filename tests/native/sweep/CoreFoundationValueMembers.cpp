// Written by tests/native/sweep/generate-members addCoreFoundationValueMembers CoreFoundation: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "native/corefoundation/CFType.h"
#include "native/corefoundation/CFPreferences.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFUUID.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFMutableString.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFMutableDictionary.h"

// Fills a table with one small lambda per constructor, method and static function of the Core
// Foundation value wrappers, grouped by class. A block opens a group through table.of, giving the
// C++ type and, as text, its name and its base names, then adds entries to it. Constructor entries
// build a local object that is destroyed as the lambda returns, method entries take the object as
// self, and function entries need no object. Results are dropped, so an entry shows only that the
// call compiles and comes back. The lambdas capture nothing, and the blocks share no local state
// but the table.
void addCoreFoundationValueMembers(sweep::Table& table) {
  using namespace CoreFoundation;
  {
    // The group is bound by reference because the entries must land in the table's own group;
    // plain auto would at best fill a copy. The braces around the block let the name c be used
    // again for the next class. The base list is only text, so the compiler does not notice when
    // it falls out of step with the real inheritance.
    auto& c = table.of<CoreFoundation::CFType>("CFType", {"Object"});
    // The handle is an untyped pointer, so the compiler accepts any object address and cannot tell
    // whether it suits the class. Brace initialisation refuses narrowing: if a constructor
    // parameter is changed to a smaller type, this line stops building instead of silently cutting
    // the value.
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFType made{a0, a1}; });
    c.method("Handle", [](const CoreFoundation::CFType& self) { (void)self.Handle(); });
    c.method("Operator_Convert", [](const CoreFoundation::CFType& self) { (void)self.Operator_Convert(); });
    c.method("Reference", [](const CoreFoundation::CFType& self) { (void)self.Reference(); });
    c.method("IsNULL", [](const CoreFoundation::CFType& self) { (void)self.IsNULL(); });
    // The other object comes as a raw pointer, which unlike a reference can be null, so this entry
    // and Operator_Compare can also be given no object.
    c.method("Equals", [](const CoreFoundation::CFType& self, const CoreFoundation::CFType * a0) { (void)self.Equals(a0); });
    c.method("Operator_Compare", [](const CoreFoundation::CFType& self, const CoreFoundation::CFType * a0) { (void)self.Operator_Compare(a0); });
    c.method("Hash", [](const CoreFoundation::CFType& self) { (void)self.Hash(); });
    c.method("RefCount", [](const CoreFoundation::CFType& self) { (void)self.RefCount(); });
    c.method("debugRefCount", [](const CoreFoundation::CFType& self) { (void)self.debugRefCount(); });
    c.method("TypeID", [](const CoreFoundation::CFType& self) { (void)self.TypeID(); });
    c.method("Description", [](const CoreFoundation::CFType& self) { (void)self.Description(); });
    c.method("Show", [](const CoreFoundation::CFType& self) { (void)self.Show(); });
    // Retain and Release take self without const, unlike the entries above. In Core Foundation
    // every retain has to be balanced by one release: a count of 1 goes to 2 and back to 1, while
    // a release without its retain would take it to 0 and free the object.
    c.method("Retain", [](CoreFoundation::CFType& self) { (void)self.Retain(); });
    c.method("Release", [](CoreFoundation::CFType& self) { (void)self.Release(); });
    c.method("VariantValue", [](const CoreFoundation::CFType& self) { (void)self.VariantValue(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFType& self) { (void)self.Event_VariantValue(); });
    c.method("Event_ClassID", [](const CoreFoundation::CFType& self) { (void)self.Event_ClassID(); });
    c.method("WriteToFile", [](const CoreFoundation::CFType& self, const std::filesystem::path & a0, bool a1) { (void)self.WriteToFile(a0, a1); });
    c.function("NewObject", [](const void * a0, bool a1, int a2) { (void)CoreFoundation::CFType::NewObject(a0, a1, a2); });
    c.function("FromHandle", [](const void * a0) { (void)CoreFoundation::CFType::FromHandle(a0); });
    c.function("TypeDescription", [](unsigned long a0) { (void)CoreFoundation::CFType::TypeDescription(a0); });
    // The two property list functions differ in what the first argument holds, a path or the text
    // itself. A std::string converts to std::filesystem::path without a cast, so only the function
    // name keeps property list text from being taken for a file name.
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0, int a1) { (void)CoreFoundation::CFType::CreateFromPListFile(a0, a1); });
    c.function("CreateFromPListString", [](const std::string & a0, int a1) { (void)CoreFoundation::CFType::CreateFromPListString(a0, a1); });
  }
  {
    // No entry in this group builds an object or takes self. Whatever state the calls work on
    // therefore lies outside the table, and one entry can see what another left behind.
    auto& c = table.of<CoreFoundation::CFPreferences>("CFPreferences", {});
    c.function("Value", [](const std::string & a0) { (void)CoreFoundation::CFPreferences::Value(a0); });
    // Entries may share a name, as the two called Value do, and the lambda's parameter list picks
    // the overload. Looking entries up by name alone would therefore find more than one.
    c.function("Value", [](const std::string & a0, const std::shared_ptr<CFPropertyList> & a1) { (void)CoreFoundation::CFPreferences::Value(a0, a1); });
    c.function("VariantValue", [](const std::string & a0, const Variant & a1) { (void)CoreFoundation::CFPreferences::VariantValue(a0, a1); });
    c.function("Sync", []() { (void)CoreFoundation::CFPreferences::Sync(); });
    c.function("Dirty", []() { (void)CoreFoundation::CFPreferences::Dirty(); });
    c.function("SetAsideUnreadable", []() { (void)CoreFoundation::CFPreferences::SetAsideUnreadable(); });
    c.function("Trouble", []() { (void)CoreFoundation::CFPreferences::Trouble(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFNull>("CFNull", {"CFType"});
    // The empty braces are needed: written as made(), the line would declare a function and no
    // constructor would run.
    c.constructor("Constructor", []() { CoreFoundation::CFNull made{}; });
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFNull made{a0, a1}; });
    c.method("Reference", [](const CoreFoundation::CFNull& self) { (void)self.Reference(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFNull::ClassID(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFUUID>("CFUUID", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFUUID made{a0, a1}; });
    c.constructor("Constructor", []() { CoreFoundation::CFUUID made{}; });
    // The bytes form and the text form both take one argument, so the declared type of a0 alone
    // decides between them. A UUID is 16 bytes, but as text it has 32 hex digits and 4 hyphens, 36
    // characters in all.
    c.constructor("Constructor", [](const CoreFoundation::CFUUID::CFUUIDBytes & a0) { CoreFoundation::CFUUID made{a0}; });
    c.constructor("Constructor", [](const std::string & a0) { CoreFoundation::CFUUID made{a0}; });
    c.method("GetBytes", [](const CoreFoundation::CFUUID& self) { (void)self.GetBytes(); });
    c.method("StringValue", [](const CoreFoundation::CFUUID& self) { (void)self.StringValue(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFUUID& self) { (void)self.Event_VariantValue(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFUUID::ClassID(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFString>("CFString", {"CFPropertyList"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFString made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0) { CoreFoundation::CFString made{a0}; });
    c.method("StringValue", [](const CoreFoundation::CFString& self) { (void)self.StringValue(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFString& self) { (void)self.Event_VariantValue(); });
    c.method("Length", [](const CoreFoundation::CFString& self) { (void)self.Length(); });
    c.method("Operator_Compare", [](const CoreFoundation::CFString& self, const CoreFoundation::CFString * a0) { (void)self.Operator_Compare(a0); });
    c.method("Operator_Compare", [](const CoreFoundation::CFString& self, const std::string & a0) { (void)self.Operator_Compare(a0); });
    c.method("StringCompareWithOptions", [](const CoreFoundation::CFString& self, const struct CFOpaqueString * a0, unsigned long a1) { (void)self.StringCompareWithOptions(a0, a1); });
    // CFRange is a start and a length, not a start and an end: {2, 3} covers positions 2, 3 and 4.
    // The string to look for is a pointer to an opaque struct and not a CFString wrapper, so
    // whoever supplies it must keep it alive during the call.
    c.method("StringFindWithOptions", [](const CoreFoundation::CFString& self, const struct CFOpaqueString * a0, unsigned long a1, CFRange a2) { (void)self.StringFindWithOptions(a0, a1, a2); });
    c.method("CreateArrayWithFindResults", [](const CoreFoundation::CFString& self, const struct CFOpaqueString * a0, unsigned long a1, CFRange a2) { (void)self.CreateArrayWithFindResults(a0, a1, a2); });
    c.function("ClassID", []() { (void)CoreFoundation::CFString::ClassID(); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFString::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFString::CreateFromPListString(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFMutableString>("CFMutableString", {"CFString"});
    c.constructor("Constructor", [](long a0) { CoreFoundation::CFMutableString made{a0}; });
    c.constructor("Constructor", [](const std::string & a0) { CoreFoundation::CFMutableString made{a0}; });
    // From here to TrimWhitespace self is not const, since the calls may edit the string in place.
    // If one object served several entries, the edits of one would carry over into the next.
    c.method("Append", [](CoreFoundation::CFMutableString& self, const std::string & a0) { (void)self.Append(a0); });
    c.method("InsertString", [](CoreFoundation::CFMutableString& self, const struct CFOpaqueString * a0, long a1) { (void)self.InsertString(a0, a1); });
    c.method("NormalizeUnicode", [](CoreFoundation::CFMutableString& self, const std::string & a0) { (void)self.NormalizeUnicode(a0); });
    c.method("ToLowercase", [](CoreFoundation::CFMutableString& self) { (void)self.ToLowercase(); });
    c.method("ToUppercase", [](CoreFoundation::CFMutableString& self) { (void)self.ToUppercase(); });
    c.method("TrimString", [](CoreFoundation::CFMutableString& self, const struct CFOpaqueString * a0) { (void)self.TrimString(a0); });
    c.method("TrimWhitespace", [](CoreFoundation::CFMutableString& self) { (void)self.TrimWhitespace(); });
    // A static function is chosen by the class named before the colons, so this entry does not
    // repeat the one in the CFString group. The form in the CFType group passes an extra int.
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFMutableString::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFMutableString::CreateFromPListString(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFNumber>("CFNumber", {"CFPropertyList"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFNumber made{a0, a1}; });
    c.constructor("Constructor", [](const Variant & a0) { CoreFoundation::CFNumber made{a0}; });
    c.method("Value", [](const CoreFoundation::CFNumber& self) { (void)self.Value(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFNumber& self) { (void)self.Event_VariantValue(); });
    c.method("DoubleValue", [](const CoreFoundation::CFNumber& self) { (void)self.DoubleValue(); });
    c.method("Int64Value", [](const CoreFoundation::CFNumber& self) { (void)self.Int64Value(); });
    c.method("IntegerValue", [](const CoreFoundation::CFNumber& self) { (void)self.IntegerValue(); });
    c.method("IsFloat", [](const CoreFoundation::CFNumber& self) { (void)self.IsFloat(); });
    c.method("Type", [](const CoreFoundation::CFNumber& self) { (void)self.Type(); });
    c.method("Operator_Compare", [](const CoreFoundation::CFNumber& self, const CoreFoundation::CFNumber * a0) { (void)self.Operator_Compare(a0); });
    c.function("ClassID", []() { (void)CoreFoundation::CFNumber::ClassID(); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFNumber::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFNumber::CreateFromPListString(a0); });
    // As a double, NaN is not equal even to itself, so a check added here could not compare the
    // number with ==.
    c.function("NaN", []() { (void)CoreFoundation::CFNumber::NaN(); });
    c.function("NegativeInfinity", []() { (void)CoreFoundation::CFNumber::NegativeInfinity(); });
    c.function("PositiveInfinity", []() { (void)CoreFoundation::CFNumber::PositiveInfinity(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFMutableDictionary>("CFMutableDictionary", {"CFDictionary"});
    c.constructor("Constructor", []() { CoreFoundation::CFMutableDictionary made{}; });
    c.constructor("Constructor", [](const CoreFoundation::CFDictionary * a0) { CoreFoundation::CFMutableDictionary made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<Dictionary> & a0) { CoreFoundation::CFMutableDictionary made{a0}; });
    // Both arguments have the same pointer type, so exchanging them still compiles and their order
    // has to be kept by hand. The three methods of this group take self without const, so they
    // need a dictionary that may be changed.
    c.method("Value", [](CoreFoundation::CFMutableDictionary& self, const CoreFoundation::CFType * a0, const CoreFoundation::CFType * a1) { (void)self.Value(a0, a1); });
    c.method("Remove", [](CoreFoundation::CFMutableDictionary& self, const CoreFoundation::CFType * a0) { (void)self.Remove(a0); });
    c.method("Clear", [](CoreFoundation::CFMutableDictionary& self) { (void)self.Clear(); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFMutableDictionary::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFMutableDictionary::CreateFromPListString(a0); });
  }
}

// Written by tests/native/sweep/generate-members addCoreMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "native/core/BadSystemException.h"
#include "native/core/ClassNames.h"
#include "native/core/CMTime.h"
#include "native/core/DateExtended.h"
#include "native/core/DictionaryCaseSensitive.h"
#include "native/core/durirezuException.h"
#include "native/core/durirezu_32_64bits_savviness.h"
#include "native/core/FSAliasRecord.h"
#include "native/core/FSRef.h"
#include "native/core/GeneralExtensions.h"
#include "native/core/MacOSError.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/NSException.h"
#include "native/core/ObjectMap.h"
#include "native/core/OSError.h"
#include "native/core/StringExtension.h"
#include "native/core/SystemVersion.h"
#include "native/core/Tuple.h"
#include "native/core/WrapperFactory.h"

// Collects call entries for the basic Cocoa support code: exceptions, dates, a dictionary variant,
// file references, tuples and free helper functions. Where there is a class, table.of gets its
// type, and the entries build it, take it as self or call its static functions. Where there are
// only free functions, it gets void and the block holds function entries alone. The parameter
// types written in a lambda fix the overload, and results are discarded. The blocks can stand in a
// different order as far as the C++ is concerned, since each works only with its own group.
void addCoreMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    auto& c = table.of<BadSystemException>("BadSystemException", {"RuntimeException"});
    c.constructor("Constructor", [](const std::string & a0) { BadSystemException made{a0}; });
    // The cast to void drops the result and also quiets the warning that a nodiscard return value
    // would cause. It is legal even when a call returns nothing, so the same shape serves getters
    // and setters alike.
    c.method("Clone", [](const BadSystemException& self) { (void)self.Clone(); });
  }
  {
    // With void as the type, constructor and method entries are ruled out, because C++ can neither
    // create a void object nor form a reference to one.
    auto& c = table.of<void>("ClassNames", {});
    c.function("NSClassFromString", [](const std::string & a0) { (void)Cocoa::NSClassFromString(a0); });
    // A pointer to struct objc_object is what the Objective-C name id stands for, so a plain C++
    // file can pass objects along without Objective-C syntax. The type says nothing about
    // ownership: whoever supplies the object must keep it alive during the call.
    c.function("ClassNameTreeForObjectPointer", [](struct objc_object * a0) { (void)Cocoa::ClassNameTreeForObjectPointer(a0); });
    c.function("InheritsFromClass", [](struct objc_object * a0, const std::string & a1) { (void)Cocoa::InheritsFromClass(a0, a1); });
  }
  {
    auto& c = table.of<void>("CMTime", {});
    // The time is passed by value, so the call works on a copy. The Cocoa prefix on type and
    // function keeps them apart from Core Media's global names, which the using directive would
    // make ambiguous wherever both are visible.
    c.function("CMTimeGetSeconds", [](Cocoa::CMTime a0) { (void)Cocoa::CMTimeGetSeconds(a0); });
  }
  {
    auto& c = table.of<NativeSubclass::DateExtended>("DateExtended", {"Date"});
    c.constructor("Constructor", [](const Date & a0) { NativeSubclass::DateExtended made{a0}; });
    c.method("ISO8601", [](const NativeSubclass::DateExtended& self) { (void)self.ISO8601(); });
    // The overloads come in pairs: without an argument on a const self, and with the new value on
    // a self that may change. RFC2822 and FileTimeStamp have only the first form. UnixEpoch takes
    // its new value as a double where the others take text, so 1.5 arrives with its fraction.
    c.method("ISO8601", [](NativeSubclass::DateExtended& self, const std::string & a0) { (void)self.ISO8601(a0); });
    c.method("RFC2822", [](const NativeSubclass::DateExtended& self) { (void)self.RFC2822(); });
    c.method("SQLTime", [](const NativeSubclass::DateExtended& self) { (void)self.SQLTime(); });
    c.method("SQLTime", [](NativeSubclass::DateExtended& self, const std::string & a0) { (void)self.SQLTime(a0); });
    c.method("YMD", [](const NativeSubclass::DateExtended& self) { (void)self.YMD(); });
    c.method("YMD", [](NativeSubclass::DateExtended& self, const std::string & a0) { (void)self.YMD(a0); });
    c.method("YMDHMS", [](const NativeSubclass::DateExtended& self) { (void)self.YMDHMS(); });
    c.method("YMDHMS", [](NativeSubclass::DateExtended& self, const std::string & a0) { (void)self.YMDHMS(a0); });
    c.method("FileTimeStamp", [](const NativeSubclass::DateExtended& self) { (void)self.FileTimeStamp(); });
    c.method("UnixEpoch", [](const NativeSubclass::DateExtended& self) { (void)self.UnixEpoch(); });
    c.method("UnixEpoch", [](NativeSubclass::DateExtended& self, double a0) { (void)self.UnixEpoch(a0); });
  }
  {
    auto& c = table.of<NativeSubclass::DictionaryCaseSensitive>("DictionaryCaseSensitive", {"Dictionary"});
    c.constructor("Constructor", [](const TextEncoding & a0) { NativeSubclass::DictionaryCaseSensitive made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<Dictionary> & a0, const TextEncoding & a1) { NativeSubclass::DictionaryCaseSensitive made{a0, a1}; });
    // This takes the same two arguments as the constructor above, but it is static, so it is added
    // with function and needs no dictionary to start from.
    c.function("FromDictionary", [](const std::shared_ptr<Dictionary> & a0, const TextEncoding & a1) { (void)NativeSubclass::DictionaryCaseSensitive::FromDictionary(a0, a1); });
    c.method("HasKey", [](const NativeSubclass::DictionaryCaseSensitive& self, const Variant & a0) { (void)self.HasKey(a0); });
    c.method("Value", [](const NativeSubclass::DictionaryCaseSensitive& self, const Variant & a0) { (void)self.Value(a0); });
    // The new value travels in two ways in this group: Value takes its Variant by value and so
    // gets a copy, while ValueStringKey and RawValue take it by const reference.
    c.method("Value", [](NativeSubclass::DictionaryCaseSensitive& self, const Variant & a0, Variant a1) { (void)self.Value(a0, a1); });
    c.method("Lookup", [](const NativeSubclass::DictionaryCaseSensitive& self, const Variant & a0, const Variant & a1) { (void)self.Lookup(a0, a1); });
    c.method("Remove", [](NativeSubclass::DictionaryCaseSensitive& self, const Variant & a0) { (void)self.Remove(a0); });
    c.method("Key", [](const NativeSubclass::DictionaryCaseSensitive& self, long a0) { (void)self.Key(a0); });
    c.method("Keys", [](const NativeSubclass::DictionaryCaseSensitive& self) { (void)self.Keys(); });
    c.method("HasKeyStringKey", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.HasKeyStringKey(a0); });
    c.method("ValueStringKey", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.ValueStringKey(a0); });
    c.method("ValueStringKey", [](NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0, const Variant & a1) { (void)self.ValueStringKey(a0, a1); });
    c.method("LookupStringKey", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0, const Variant & a1) { (void)self.LookupStringKey(a0, a1); });
    c.method("RemoveStringKey", [](NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.RemoveStringKey(a0); });
    c.method("RawKey", [](const NativeSubclass::DictionaryCaseSensitive& self, long a0) { (void)self.RawKey(a0); });
    c.method("RawKeys", [](const NativeSubclass::DictionaryCaseSensitive& self) { (void)self.RawKeys(); });
    c.method("RawValue", [](const NativeSubclass::DictionaryCaseSensitive& self, const Variant & a0) { (void)self.RawValue(a0); });
    c.method("RawValue", [](NativeSubclass::DictionaryCaseSensitive& self, const Variant & a0, const Variant & a1) { (void)self.RawValue(a0, a1); });
    c.method("KeysAsStringArray", [](const NativeSubclass::DictionaryCaseSensitive& self) { (void)self.KeysAsStringArray(); });
    c.method("AssignArrays", [](NativeSubclass::DictionaryCaseSensitive& self, const std::vector<std::string> & a0, const std::vector<Variant> & a1) { (void)self.AssignArrays(a0, a1); });
    // A vector of std::string does not convert to a vector of Variant, even where a single string
    // would, so keys need an overload for each element type. In this one both vectors have the
    // same type, and exchanging keys and values would still compile.
    c.method("AssignArrays", [](NativeSubclass::DictionaryCaseSensitive& self, const std::vector<Variant> & a0, const std::vector<Variant> & a1) { (void)self.AssignArrays(a0, a1); });
    c.method("AssignPairs", [](NativeSubclass::DictionaryCaseSensitive& self, const std::vector<std::shared_ptr<Pair>> & a0) { (void)self.AssignPairs(a0); });
    c.method("AssignDictionary", [](NativeSubclass::DictionaryCaseSensitive& self, const std::shared_ptr<Dictionary> & a0) { (void)self.AssignDictionary(a0); });
    c.method("Clone", [](const NativeSubclass::DictionaryCaseSensitive& self) { (void)self.Clone(); });
    c.method("CloneAsDictionary", [](const NativeSubclass::DictionaryCaseSensitive& self) { (void)self.CloneAsDictionary(); });
    c.method("ItemsNotIn", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::shared_ptr<Dictionary> & a0) { (void)self.ItemsNotIn(a0); });
    c.method("KeysThatContain", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.KeysThatContain(a0); });
    // The form with the B suffix has the same parameters as the one without it, here and in the
    // two pairs below, so only the name selects between them.
    c.method("KeysThatContainB", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.KeysThatContainB(a0); });
    c.method("KeysThatStartWith", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.KeysThatStartWith(a0); });
    c.method("KeysThatStartWithB", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.KeysThatStartWithB(a0); });
    c.method("KeysThatEndWith", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.KeysThatEndWith(a0); });
    c.method("KeysThatEndWithB", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0) { (void)self.KeysThatEndWithB(a0); });
    // Three flags of one type follow the pattern, and the compiler cannot catch two of them being
    // exchanged. With true, false, false, a swap of the first two gives false, true, false and
    // still builds.
    c.method("KeysThatMatchRegEx", [](const NativeSubclass::DictionaryCaseSensitive& self, const std::string & a0, bool a1, bool a2, bool a3) { (void)self.KeysThatMatchRegEx(a0, a1, a2, a3); });
    c.function("VariantArrayToStringArray", [](const std::vector<Variant> & a0, const std::string & a1) { (void)NativeSubclass::DictionaryCaseSensitive::VariantArrayToStringArray(a0, a1); });
    c.method("DebugKeys", [](const NativeSubclass::DictionaryCaseSensitive& self) { (void)self.DebugKeys(); });
  }
  {
    auto& c = table.of<durirezuException>("durirezuException", {"RuntimeException"});
    c.constructor("Constructor", [](const std::string & a0) { durirezuException made{a0}; });
    c.method("Clone", [](const durirezuException& self) { (void)self.Clone(); });
  }
  {
    auto& c = table.of<void>("durirezu_32_64bits_savviness", {});
    // On macOS a pointer has 4 bytes in a 32-bit process and 8 in a 64-bit one, and long changes
    // with it, while a double has 8 in both.
    c.function("SizeOfDouble", []() { (void)durirezu_32_64bits_savviness::SizeOfDouble(); });
    c.function("SizeOfInteger", []() { (void)durirezu_32_64bits_savviness::SizeOfInteger(); });
    c.function("SizeOfPointer", []() { (void)durirezu_32_64bits_savviness::SizeOfPointer(); });
    c.function("bsPtrValueFromCArray", [](const std::shared_ptr<MemoryBlock> & a0, long a1) { (void)durirezu_32_64bits_savviness::bsPtrValueFromCArray(a0, a1); });
  }
  {
    auto& c = table.of<FileManager::FSAliasRecord>("FSAliasRecord", {});
    c.constructor("Constructor", [](const std::filesystem::path & a0, const std::filesystem::path & a1) { FileManager::FSAliasRecord made{a0, a1}; });
    c.method("IsNil", [](const FileManager::FSAliasRecord& self) { (void)self.IsNil(); });
    c.method("Size", [](const FileManager::FSAliasRecord& self) { (void)self.Size(); });
    // MemoryBlock is a member function here, although the group above uses the same name for a
    // type in its shared pointer. The lookup through self finds the member.
    c.method("MemoryBlock", [](const FileManager::FSAliasRecord& self) { (void)self.MemoryBlock(); });
    c.method("Operator_Convert", [](const FileManager::FSAliasRecord& self) { (void)self.Operator_Convert(); });
    c.method("FolderItem", [](const FileManager::FSAliasRecord& self, const std::filesystem::path & a0, int a1) { (void)self.FolderItem(a0, a1); });
  }
  {
    auto& c = table.of<FileManager::FSRef>("FSRef", {});
    c.constructor("Constructor", []() { FileManager::FSRef made{}; });
    // A span only points at bytes owned by someone else, so they must stay in place until the
    // constructor has finished. With dynamic_extent the length is not part of the type, so a span
    // with the wrong number of bytes still builds.
    c.constructor("Constructor", [](std::span<const unsigned char, std::dynamic_extent> a0) { FileManager::FSRef made{a0}; });
    // std::nullopt_t has no default constructor, so the argument has to be std::nullopt itself and
    // cannot be made from empty braces.
    c.constructor("Constructor", [](std::nullopt_t a0) { FileManager::FSRef made{a0}; });
    c.method("IsValid", [](const FileManager::FSRef& self) { (void)self.IsValid(); });
    c.method("Operator_Convert", [](const FileManager::FSRef& self) { (void)self.Operator_Convert(); });
    c.method("FolderItem", [](const FileManager::FSRef& self) { (void)self.FolderItem(); });
  }
  {
    auto& c = table.of<void>("GeneralExtensions", {});
    // The arguments are doubles, so whole numbers are converted on the way in. Above 2 to the
    // power of 53 a double cannot hold every integer: 9007199254740993 would arrive as
    // 9007199254740992.
    c.function("InRange", [](double a0, double a1, double a2) { (void)GeneralExtensions::InRange(a0, a1, a2); });
  }
  {
    auto& c = table.of<MacOSError>("MacOSError", {"OSError"});
    c.constructor("Constructor", [](long a0) { MacOSError made{a0}; });
    // The number comes before the text here, while the OSError constructor below has the text
    // first. The types differ, so a mix-up between the two fails to build.
    c.constructor("Constructor", [](long a0, const std::string & a1) { MacOSError made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0) { MacOSError made{a0}; });
  }
  {
    auto& c = table.of<void>("MakeDelegateClass", {});
    c.function("MakeDelegateClass", [](const std::string & a0, const std::string & a1, const std::vector<MethodDescription> & a2, const std::vector<std::string> & a3) { (void)Cocoa::MakeDelegateClass(a0, a1, a2, a3); });
    c.function("MethodDescriptions", [](const std::vector<std::shared_ptr<Tuple>> & a0) { (void)Cocoa::MethodDescriptions(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSException>("NSException", {"RuntimeException"});
    c.constructor("Constructor", [](struct objc_object * a0) { Cocoa::NSException made{a0}; });
    c.method("Domain", [](const Cocoa::NSException& self) { (void)self.Domain(); });
    c.method("ErrorNumber", [](const Cocoa::NSException& self) { (void)self.ErrorNumber(); });
    c.method("Clone", [](const Cocoa::NSException& self) { (void)self.Clone(); });
  }
  {
    auto& c = table.of<OSError>("OSError", {"RuntimeException"});
    c.constructor("Constructor", [](std::basic_string<char> a0, long a1) { OSError made{a0, a1}; });
    c.method("ErrorNumber", [](const OSError& self) { (void)self.ErrorNumber(); });
    c.method("Clone", [](const OSError& self) { (void)self.Clone(); });
  }
  {
    auto& c = table.of<void>("StringExtension", {});
    c.function("Contains", [](const std::string & a0, const std::string & a1) { (void)StringExtension::Contains(a0, a1); });
    c.function("StartsWith", [](const std::string & a0, const std::string & a1) { (void)StringExtension::StartsWith(a0, a1); });
    c.function("EndsWith", [](const std::string & a0, const std::string & a1) { (void)StringExtension::EndsWith(a0, a1); });
    // The size is unsigned, so a negative number becomes a huge one before the call: where long
    // has 64 bits, -1 arrives as 18446744073709551615.
    c.function("FormatSize", [](unsigned long a0, bool a1) { (void)StringExtension::FormatSize(a0, a1); });
  }
  {
    auto& c = table.of<void>("SystemVersion", {});
    // The using directive opens only Cocoa, so the Carbon prefix is required. Apart from
    // VersionAsInteger the functions in this group take no arguments, so a caller cannot steer
    // their answer through the entry.
    c.function("SystemVersionAsInt", []() { (void)Carbon::SystemVersionAsInt(); });
    c.function("SystemVersionAsString", []() { (void)Carbon::SystemVersionAsString(); });
    c.function("VersionAsInteger", [](const std::string & a0) { (void)Carbon::VersionAsInteger(a0); });
    c.function("IsPanther", []() { (void)Carbon::IsPanther(); });
    c.function("IsTiger", []() { (void)Carbon::IsTiger(); });
    c.function("IsLeopard", []() { (void)Carbon::IsLeopard(); });
    c.function("IsSnowLeopard", []() { (void)Carbon::IsSnowLeopard(); });
    c.function("IsLion", []() { (void)Carbon::IsLion(); });
    c.function("IsMountainLion", []() { (void)Carbon::IsMountainLion(); });
    c.function("IsMavericks", []() { (void)Carbon::IsMavericks(); });
    c.function("IsYosemite", []() { (void)Carbon::IsYosemite(); });
    c.function("IsElCapitan", []() { (void)Carbon::IsElCapitan(); });
  }
  {
    // This is a second group under the name SystemVersion, now for a function from
    // AssertionModule. The group name alone therefore does not tell which namespace an entry comes
    // from.
    auto& c = table.of<void>("SystemVersion", {});
    c.function("AssertOSVersion", [](long a0, long a1, const std::string & a2) { AssertionModule::AssertOSVersion(a0, a1, a2); });
  }
  {
    auto& c = table.of<Tuple>("Tuple", {"Object"});
    // An initializer list does not own its elements, so the array behind it has to outlive the
    // call. The vector form that follows receives a copy of its own.
    c.constructor("Constructor", [](std::initializer_list<Variant> a0) { Tuple made{a0}; });
    c.constructor("Constructor", [](std::vector<Variant> a0) { Tuple made{a0}; });
    // Here Operator_Convert is static and gets the Pair to convert as its argument. In the FSRef
    // and FSAliasRecord groups the same name is a method, where self is what gets converted.
    c.function("Operator_Convert", [](const std::shared_ptr<Pair> & a0) { (void)Tuple::Operator_Convert(a0); });
    c.method("Count", [](const Tuple& self) { (void)self.Count(); });
    c.method("Operator_Subscript", [](const Tuple& self, long a0) { (void)self.Operator_Subscript(a0); });
    c.method("Operator_Compare", [](const Tuple& self, const Tuple * a0) { (void)self.Operator_Compare(a0); });
  }
  {
    auto& c = table.of<void>("WrapperFactory", {});
    // The callback gets an object pointer and a flag and returns a shared NSObject, so a wrapper
    // can be made without the caller knowing its class. The std::function is passed by value and
    // may be kept after the lambda returns, so anything the callback captures by reference has to
    // live as long as the callback does.
    c.function("RegisterWrapper", [](const std::string & a0, std::function<std::shared_ptr<Cocoa::NSObject> (objc_object *, bool)> a1) { Cocoa::RegisterWrapper(a0, a1); });
    c.function("NSObjectFromNSPtr", [](struct objc_object * a0, bool a1, bool a2) { (void)Cocoa::NSObjectFromNSPtr(a0, a1, a2); });
  }
}

// Written by tests/native/sweep/generate-members addCoreFoundationMembers CoreFoundation: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "native/corefoundation/CoreFoundation.h"
#include "native/corefoundation/CFPropertyList.h"
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CarbonBundle.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFMutableData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFAttributedString.h"
#include "native/corefoundation/CFTypeFromVariant.h"

// Fills the sweep's table with callable entries for the Core Foundation wrappers, grouped by class
// or by set of free functions. Each block asks the table for a named group and hands it small
// lambdas: the parameter types say what input a call takes, and the body passes that input on.
// Nothing is called while this function runs; the test runs the table once its setup is done. The
// labels are plain strings that the test uses again to leave members out and to list expected
// names, so a label changed here has to change there too.
void addCoreFoundationMembers(sweep::Table& table) {
  using namespace CoreFoundation;
  {
    // The reference matters, because entries added to a copy of the group would not reach the
    // table. The type void stands for a group with no object behind it, so its entries take no
    // self parameter, and the empty braces name no base. The block's own scope lets the next group
    // use the name c again.
    auto& c = table.of<void>("CoreFoundation", {});
    // The range comes by mutable reference, so it has to be an lvalue, and a change made by the
    // call lands in the caller's object rather than in a copy.
    c.function("EndianSwap", [](CFRange & a0) { CoreFoundation::EndianSwap(a0); });
    // The lambda's parameter types select the overload. This form returns a value, which the cast
    // to void drops so that an unused result raises no warning.
    c.function("StringValue", [](const CFRange & a0, bool a1) { (void)CoreFoundation::StringValue(a0, a1); });
    // Shares its label with the entry above but is the writing form: the range is mutable and the
    // new text comes last. Overloads under one label count as one name, so the test's list for
    // this group has StringValue once.
    c.function("StringValue", [](CFRange & a0, bool a1, const std::string & a2) { CoreFoundation::StringValue(a0, a1, a2); });
    // A const void pointer is what CFTypeRef is in Core Foundation. The type accepts an address of
    // anything, so the compiler cannot tell whether a Core Foundation object is behind it.
    c.function("CFTypeRefMake", [](const void * a0) { (void)CoreFoundation::CFTypeRefMake(a0); });
    c.function("NotRetainedStringValue", [](const void * a0) { (void)CoreFoundation::NotRetainedStringValue(a0); });
    c.function("RetainedStringValue", [](const void * a0) { (void)CoreFoundation::RetainedStringValue(a0); });
    c.function("HexAddress", [](const void * a0) { (void)CoreFoundation::HexAddress(a0); });
  }
  {
    // The compiler checks the template argument but not the two strings. A misspelled class stops
    // the build, while a misspelled group or base name still compiles.
    auto& c = table.of<CoreFoundation::CFPropertyList>("CFPropertyList", {"CFType"});
    // A constructor is exercised by making a local object, so the destructor runs too when the
    // lambda ends. Whatever the object does with the pointer at either end of its life happens
    // within this one call.
    c.constructor("Constructor", [](CFTypeRef a0, bool a1) { CoreFoundation::CFPropertyList made{a0, a1}; });
  }
  {
    // The same class again, reached by its unqualified name through the using directive. A
    // different global type of that name would make the lookup ambiguous and stop the build, so
    // both blocks stand for one type, under one group name.
    auto& c = table.of<CFPropertyList>("CFPropertyList", {"CFType"});
    c.constructor("Constructor", [](CFTypeRef a0, bool a1) { CFPropertyList made{a0, a1}; });
  }
  {
    auto& c = table.of<void>("CFPropertyList functions", {});
    // The first parameter tells the two overloads apart: a CFData pointer here, a string in the
    // next entry. The last string is a mutable reference, so text written to it goes to the
    // caller's string; the lambda does not look at it.
    c.function("NewCFPropertyList", [](const CoreFoundation::CFData * a0, int a1, std::string & a2) { (void)CoreFoundation::NewCFPropertyList(a0, a1, a2); });
    c.function("NewCFPropertyList", [](const std::string & a0, int a1, std::string & a2) { (void)CoreFoundation::NewCFPropertyList(a0, a1, a2); });
    // The pointer is passed on without a null test, so a null property list is for XMLValue itself
    // to deal with.
    c.function("XMLValue", [](const CoreFoundation::CFPropertyList * a0) { (void)CoreFoundation::XMLValue(a0); });
  }
  {
    // The base names form a chain: CFArray names CFPropertyList, whose own group names CFType.
    auto& c = table.of<CoreFoundation::CFArray>("CFArray", {"CFPropertyList"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFArray made{a0, a1}; });
    // One constructor takes a vector of shared objects and the next a vector of strings. With the
    // element type fixed by the parameter, even an empty vector picks its own constructor, where a
    // bare pair of braces would not say which one is meant.
    c.constructor("Constructor", [](const std::vector<std::shared_ptr<CFType>> & a0) { CoreFoundation::CFArray made{a0}; });
    c.constructor("Constructor", [](const std::vector<std::string> & a0) { CoreFoundation::CFArray made{a0}; });
    c.method("Count", [](const CoreFoundation::CFArray& self) { (void)self.Count(); });
    // The index is signed and goes through unchecked, so -1 or a position equal to Count() reaches
    // Value as it is.
    c.method("Value", [](const CoreFoundation::CFArray& self, long a0) { (void)self.Value(a0); });
    c.method("Clone", [](const CoreFoundation::CFArray& self) { (void)self.Clone(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFArray& self) { (void)self.Event_VariantValue(); });
    // Static members are added with function instead of method, since they need no object, but
    // they stay in the group of their class.
    c.function("ClassID", []() { (void)CoreFoundation::CFArray::ClassID(); });
    c.function("CreateFromObjectsArray", [](const Variant & a0) { (void)CoreFoundation::CFArray::CreateFromObjectsArray(a0); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFArray::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFArray::CreateFromPListString(a0); });
  }
  {
    // Count and Clone are not repeated here, although the test expects them under CFMutableArray
    // as well; in this function they are registered under CFArray, the base named here. The static
    // CreateFromPListFile and CreateFromPListString do have entries of their own, because they are
    // called through this class.
    auto& c = table.of<CoreFoundation::CFMutableArray>("CFMutableArray", {"CFArray"});
    // Braces do not allow a narrowing conversion. If the constructor's parameter became an int,
    // the compiler would object here, where parentheses would quietly turn 2^32 into 0.
    c.constructor("Constructor", [](long a0) { CoreFoundation::CFMutableArray made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<VariantArray> & a0) { CoreFoundation::CFMutableArray made{a0}; });
    // Self is a mutable reference here, unlike in the CFArray block, because a method that changes
    // its object cannot be called through a const one.
    c.method("Append", [](CoreFoundation::CFMutableArray& self, const std::shared_ptr<CFType> & a0) { (void)self.Append(a0); });
    // The two-argument Value is the writing counterpart of the CFArray method with the same label.
    // Neither the index nor the shared pointer is checked first, so an out-of-range index or an
    // empty pointer goes straight to the method.
    c.method("Value", [](CoreFoundation::CFMutableArray& self, long a0, const std::shared_ptr<CFType> & a1) { (void)self.Value(a0, a1); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFMutableArray::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFMutableArray::CreateFromPListString(a0); });
  }
  {
    // These functions take the array as their first argument instead of being its methods, hence
    // the void group. The array comes as a pointer, so null is a possible input.
    auto& c = table.of<void>("CFArrayExtension", {});
    c.function("CFStringRefValue", [](const CoreFoundation::CFArray * a0, long a1) { (void)CoreFoundation::CFArrayExtension::CFStringRefValue(a0, a1); });
    c.function("CFValue", [](const CoreFoundation::CFArray * a0, long a1) { (void)CoreFoundation::CFArrayExtension::CFValue(a0, a1); });
    c.function("StringValues", [](const CoreFoundation::CFArray * a0) { (void)CoreFoundation::CFArrayExtension::StringValues(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFDictionary>("CFDictionary", {"CFPropertyList"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFDictionary made{a0, a1}; });
    // A CFDictionary pointer also converts to a const void pointer, so the parameter keeps its
    // exact type to prefer the constructor that takes a dictionary.
    c.constructor("Constructor", [](const CoreFoundation::CFDictionary * a0) { CoreFoundation::CFDictionary made{a0}; });
    // The two vectors are independent arguments. Nothing in the lambda makes their lengths agree,
    // so two entries in one and three in the other is a possible call.
    c.constructor("Constructor", [](const std::vector<std::shared_ptr<CFType>> & a0, const std::vector<std::shared_ptr<CFType>> & a1) { CoreFoundation::CFDictionary made{a0, a1}; });
    c.method("Count", [](const CoreFoundation::CFDictionary& self) { (void)self.Count(); });
    c.method("HasKey", [](const CoreFoundation::CFDictionary& self, const CoreFoundation::CFType * a0) { (void)self.HasKey(a0); });
    c.method("HasValue", [](const CoreFoundation::CFDictionary& self, const CoreFoundation::CFType * a0) { (void)self.HasValue(a0); });
    c.method("Keys", [](const CoreFoundation::CFDictionary& self) { (void)self.Keys(); });
    c.method("Value", [](const CoreFoundation::CFDictionary& self, const CoreFoundation::CFType * a0) { (void)self.Value(a0); });
    // The key is a plain pointer, while the second object is a shared pointer that is only lent by
    // const reference. Either may be null, and both are passed on as they come.
    c.method("Lookup", [](const CoreFoundation::CFDictionary& self, const CoreFoundation::CFType * a0, const std::shared_ptr<CFType> & a1) { (void)self.Lookup(a0, a1); });
    c.method("AsDictionary", [](const CoreFoundation::CFDictionary& self) { (void)self.AsDictionary(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFDictionary& self) { (void)self.Event_VariantValue(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFDictionary::ClassID(); });
    c.function("CreateFromDictionary", [](const std::shared_ptr<Dictionary> & a0) { (void)CoreFoundation::CFDictionary::CreateFromDictionary(a0); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFDictionary::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFDictionary::CreateFromPListString(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFBoolean>("CFBoolean", {"CFPropertyList"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFBoolean made{a0, a1}; });
    // The bool parameter has to stay a bool: a pointer given in its place is a different overload,
    // the one registered just above.
    c.constructor("Constructor", [](bool a0) { CoreFoundation::CFBoolean made{a0}; });
    c.method("BooleanValue", [](const CoreFoundation::CFBoolean& self) { (void)self.BooleanValue(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFBoolean& self) { (void)self.Event_VariantValue(); });
    c.method("Operator_Compare", [](const CoreFoundation::CFBoolean& self, bool a0) { (void)self.Operator_Compare(a0); });
    // Compares with another object, where the entry above compares with a plain bool. The typed
    // pointer keeps them apart, since a pointer that matched no overload exactly could convert to
    // bool, with null becoming false.
    c.method("Operator_Compare", [](const CoreFoundation::CFBoolean& self, const CoreFoundation::CFBoolean * a0) { (void)self.Operator_Compare(a0); });
    c.function("ClassID", []() { (void)CoreFoundation::CFBoolean::ClassID(); });
    c.function("Get", [](const void * a0) { (void)CoreFoundation::CFBoolean::Get(a0); });
    // Get has the same pair of forms as the constructors. With a const void pointer the entry
    // above is an exact match; with a bool this one is.
    c.function("Get", [](bool a0) { (void)CoreFoundation::CFBoolean::Get(a0); });
    c.function("GetTrue", []() { (void)CoreFoundation::CFBoolean::GetTrue(); });
    c.function("GetFalse", []() { (void)CoreFoundation::CFBoolean::GetFalse(); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFBoolean::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFBoolean::CreateFromPListString(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFBundle>("CFBundle", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFBundle made{a0, a1}; });
    // The empty braces make an object with the default constructor. Written with parentheses, the
    // line would declare a function and construct nothing.
    c.constructor("Constructor", []() { CoreFoundation::CFBundle made{}; });
    c.method("DataPointerNotRetained", [](const CoreFoundation::CFBundle& self, const std::string & a0) { (void)self.DataPointerNotRetained(a0); });
    // The pointer found for the name is dropped at once. The entry exercises the lookup and does
    // not call the function behind the pointer.
    c.method("FunctionPointerForName", [](const CoreFoundation::CFBundle& self, const std::string & a0) { (void)self.FunctionPointerForName(a0); });
    c.method("StringPointerRetained", [](const CoreFoundation::CFBundle& self, const std::string & a0) { (void)self.StringPointerRetained(a0); });
    c.method("Identifier", [](const CoreFoundation::CFBundle& self) { (void)self.Identifier(); });
    c.method("InfoDictionary", [](const CoreFoundation::CFBundle& self) { (void)self.InfoDictionary(); });
    c.method("InfoDictionaryValue", [](const CoreFoundation::CFBundle& self, const std::string & a0) { (void)self.InfoDictionaryValue(a0); });
    c.method("Load", [](const CoreFoundation::CFBundle& self) { (void)self.Load(); });
    c.method("URL", [](const CoreFoundation::CFBundle& self) { (void)self.URL(); });
    c.method("ExecutableFile", [](const CoreFoundation::CFBundle& self) { (void)self.ExecutableFile(); });
    c.method("FrameworksDirectory", [](const CoreFoundation::CFBundle& self) { (void)self.FrameworksDirectory(); });
    c.method("ResourcesDirectory", [](const CoreFoundation::CFBundle& self) { (void)self.ResourcesDirectory(); });
    c.method("SupportFilesDirectory", [](const CoreFoundation::CFBundle& self) { (void)self.SupportFilesDirectory(); });
    c.method("FolderItemValue", [](const CoreFoundation::CFBundle& self) { (void)self.FolderItemValue(); });
    // The three strings have the same type, so the compiler would not notice if two of them were
    // swapped; keep them in the order of the method's parameters.
    c.method("Resource", [](const CoreFoundation::CFBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.Resource(a0, a1, a2); });
    c.function("ClassID", []() { (void)CoreFoundation::CFBundle::ClassID(); });
    c.function("Application", []() { (void)CoreFoundation::CFBundle::Application(); });
    c.function("NewCFBundleFromID", [](const std::string & a0) { (void)CoreFoundation::CFBundle::NewCFBundleFromID(a0); });
    c.function("NewCFBundleFromURL", [](const CoreFoundation::CFURL * a0) { (void)CoreFoundation::CFBundle::NewCFBundleFromURL(a0); });
    c.function("NewCFBundlesFromFolder", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFBundle::NewCFBundlesFromFolder(a0); });
  }
  {
    // The second spelling of CFBundle, with the same labels as the block above. A member added to
    // one block or removed from it needs the same change in the other to keep them in step.
    auto& c = table.of<CFBundle>("CFBundle", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CFBundle made{a0, a1}; });
    c.constructor("Constructor", []() { CFBundle made{}; });
    c.method("DataPointerNotRetained", [](const CFBundle& self, const std::string & a0) { (void)self.DataPointerNotRetained(a0); });
    c.method("FunctionPointerForName", [](const CFBundle& self, const std::string & a0) { (void)self.FunctionPointerForName(a0); });
    c.method("StringPointerRetained", [](const CFBundle& self, const std::string & a0) { (void)self.StringPointerRetained(a0); });
    c.method("Identifier", [](const CFBundle& self) { (void)self.Identifier(); });
    c.method("InfoDictionary", [](const CFBundle& self) { (void)self.InfoDictionary(); });
    c.method("InfoDictionaryValue", [](const CFBundle& self, const std::string & a0) { (void)self.InfoDictionaryValue(a0); });
    c.method("Load", [](const CFBundle& self) { (void)self.Load(); });
    c.method("URL", [](const CFBundle& self) { (void)self.URL(); });
    c.method("ExecutableFile", [](const CFBundle& self) { (void)self.ExecutableFile(); });
    c.method("FrameworksDirectory", [](const CFBundle& self) { (void)self.FrameworksDirectory(); });
    c.method("ResourcesDirectory", [](const CFBundle& self) { (void)self.ResourcesDirectory(); });
    c.method("SupportFilesDirectory", [](const CFBundle& self) { (void)self.SupportFilesDirectory(); });
    c.method("FolderItemValue", [](const CFBundle& self) { (void)self.FolderItemValue(); });
    c.method("Resource", [](const CFBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.Resource(a0, a1, a2); });
    c.function("ClassID", []() { (void)CFBundle::ClassID(); });
    c.function("Application", []() { (void)CFBundle::Application(); });
    c.function("NewCFBundleFromID", [](const std::string & a0) { (void)CFBundle::NewCFBundleFromID(a0); });
    c.function("NewCFBundleFromURL", [](const CoreFoundation::CFURL * a0) { (void)CFBundle::NewCFBundleFromURL(a0); });
    c.function("NewCFBundlesFromFolder", [](const std::filesystem::path & a0) { (void)CFBundle::NewCFBundlesFromFolder(a0); });
  }
  {
    // The free functions get a group name of their own, so that their labels do not mix with the
    // members of the CFBundle class.
    auto& c = table.of<void>("CFBundle functions", {});
    c.function("SystemSymbol", [](const std::string & a0, const std::string & a1) { (void)CoreFoundation::SystemSymbol(a0, a1); });
    c.function("Bundle", []() { (void)CoreFoundation::Bundle(); });
    c.function("CFConstant", [](const std::string & a0) { (void)CoreFoundation::CFConstant(a0); });
    c.function("kCFAllocatorNull", []() { (void)CoreFoundation::kCFAllocatorNull(); });
  }
  {
    auto& c = table.of<void>("CarbonBundle", {});
    // Carbon is a separate namespace that the using directive does not cover. The qualified name
    // also sets this function apart from CoreFoundation::Bundle, which has the same label in the
    // group above.
    c.function("Bundle", []() { (void)Carbon::Bundle(); });
  }
  {
    // The constructor that takes a MemoryBlock is not in this block. The test adds it under the
    // same group name, because it needs a null test before the object can be passed by reference.
    auto& c = table.of<CoreFoundation::CFData>("CFData", {"CFPropertyList"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFData made{a0, a1}; });
    c.method("Length", [](const CoreFoundation::CFData& self) { (void)self.Length(); });
    c.method("Data", [](const CoreFoundation::CFData& self) { (void)self.Data(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFData& self) { (void)self.Event_VariantValue(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFData::ClassID(); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFData::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFData::CreateFromPListString(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFMutableData>("CFMutableData", {"CFData"});
    c.constructor("Constructor", []() { CoreFoundation::CFMutableData made{}; });
    c.constructor("Constructor", [](const CoreFoundation::CFData * a0) { CoreFoundation::CFMutableData made{a0}; });
    // The pointer and the length are separate inputs, and nothing here can check that they belong
    // together: three bytes with a length of 1000 is a valid call to the compiler. The string
    // overload below shares the label, so a rule given by class and label alone does not tell the
    // two apart.
    c.method("Append", [](CoreFoundation::CFMutableData& self, const void * a0, long a1) { (void)self.Append(a0, a1); });
    c.method("Append", [](CoreFoundation::CFMutableData& self, const std::string & a0) { (void)self.Append(a0); });
    // Takes two numbers and no pointer, so the reason for which the test leaves out Append and
    // Replace does not apply to it.
    c.method("Delete", [](CoreFoundation::CFMutableData& self, long a0, long a1) { (void)self.Delete(a0, a1); });
    // Three of the four arguments are longs, so a change in their order would still compile. The
    // last one belongs to the pointer before it, as its length.
    c.method("Replace", [](CoreFoundation::CFMutableData& self, long a0, long a1, const void * a2, long a3) { (void)self.Replace(a0, a1, a2, a3); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFMutableData::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFMutableData::CreateFromPListString(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFDate>("CFDate", {"CFPropertyList"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFDate made{a0, a1}; });
    c.constructor("Constructor", []() { CoreFoundation::CFDate made{}; });
    // A double can also be NaN or infinite, and such a value goes to the constructor unchanged.
    c.constructor("Constructor", [](double a0) { CoreFoundation::CFDate made{a0}; });
    c.constructor("Constructor", [](const Date & a0) { CoreFoundation::CFDate made{a0}; });
    c.method("AbsoluteTime", [](const CoreFoundation::CFDate& self) { (void)self.AbsoluteTime(); });
    c.method("DateValue", [](const CoreFoundation::CFDate& self) { (void)self.DateValue(); });
    c.method("Event_VariantValue", [](const CoreFoundation::CFDate& self) { (void)self.Event_VariantValue(); });
    c.method("Operator_Compare", [](const CoreFoundation::CFDate& self, const CoreFoundation::CFDate * a0) { (void)self.Operator_Compare(a0); });
    // The other date comes as a pointer and is not tested, so null reaches the operator itself.
    c.method("Operator_Subtract", [](const CoreFoundation::CFDate& self, const CoreFoundation::CFDate * a0) { (void)self.Operator_Subtract(a0); });
    c.function("ClassID", []() { (void)CoreFoundation::CFDate::ClassID(); });
    c.function("CurrentAbsoluteTime", []() { (void)CoreFoundation::CFDate::CurrentAbsoluteTime(); });
    c.function("AbsoluteTimeIntervalSince1904", []() { (void)CoreFoundation::CFDate::AbsoluteTimeIntervalSince1904(); });
    c.function("CreateFromPListFile", [](const std::filesystem::path & a0) { (void)CoreFoundation::CFDate::CreateFromPListFile(a0); });
    c.function("CreateFromPListString", [](const std::string & a0) { (void)CoreFoundation::CFDate::CreateFromPListString(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFError>("CFError", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFError made{a0, a1}; });
    c.method("Code", [](const CoreFoundation::CFError& self) { (void)self.Code(); });
    c.method("Domain", [](const CoreFoundation::CFError& self) { (void)self.Domain(); });
    c.method("LocalizedDescription", [](const CoreFoundation::CFError& self) { (void)self.LocalizedDescription(); });
    c.method("Operator_Convert", [](const CoreFoundation::CFError& self) { (void)self.Operator_Convert(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFError::ClassID(); });
    // Static, and given a raw pointer instead of a CFError object. The lambda has no try block, so
    // an exception raised by the call passes through it to whoever runs the entry.
    c.function("RaiseExceptionAndRelease", [](const void * a0) { (void)CoreFoundation::CFError::RaiseExceptionAndRelease(a0); });
  }
  {
    auto& c = table.of<CoreFoundation::CFAttributedString>("CFAttributedString", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFAttributedString made{a0, a1}; });
    // The attributes are a shared pointer that may be empty; the constructor gets it in that
    // state.
    c.constructor("Constructor", [](const std::string & a0, const std::shared_ptr<CFDictionary> & a1) { CoreFoundation::CFAttributedString made{a0, a1}; });
    c.method("Length", [](const CoreFoundation::CFAttributedString& self) { (void)self.Length(); });
    c.method("GetString", [](const CoreFoundation::CFAttributedString& self) { (void)self.GetString(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFAttributedString::ClassID(); });
  }
  {
    // The unqualified spelling of CFAttributedString, with the same entries as the block above, to
    // be changed together with it.
    auto& c = table.of<CFAttributedString>("CFAttributedString", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CFAttributedString made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0, const std::shared_ptr<CFDictionary> & a1) { CFAttributedString made{a0, a1}; });
    c.method("Length", [](const CFAttributedString& self) { (void)self.Length(); });
    c.method("GetString", [](const CFAttributedString& self) { (void)self.GetString(); });
    c.function("ClassID", []() { (void)CFAttributedString::ClassID(); });
  }
  {
    auto& c = table.of<void>("CFTypeFromVariant", {});
    // The variant comes by const reference, so the conversion reads the caller's value without
    // changing it. The group and its single entry share one name.
    c.function("CFTypeFromVariant", [](const Variant & a0) { (void)CoreFoundation::CFTypeFromVariant(a0); });
  }
}

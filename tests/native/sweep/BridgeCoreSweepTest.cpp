// Every public member of the native bridge core: the errors, the case-sensitive dictionary, the
// extended date, file references, tuples, run-time classes, version gates and the extensions of
// framework strings, files, windows and controls, with each kind of bad input.
#include "tests/native/sweep/Sweep.h"

#include <gtest/gtest.h>

// Sweeps the bridge core in one test: three add functions put their rows into a table, thirty
// expect calls name the members wanted for each class, and run() carries out the calls and returns
// their totals. The totals go into the test report as properties. The expectations have to be
// complete before run(), since nothing is added to the table afterwards.
void addRootMembers(sweep::Table& table);
void addCoreMembers(sweep::Table& table);
void addCoreExtensionMembers(sweep::Table& table);

namespace {

TEST(Sweep, NativeBridgeCore) {
  sweep::Table table;
  // The setting is made while the table is still empty, ahead of the first rows.
  table.rowsPerChild(12);
  addRootMembers(table);
  addCoreMembers(table);
  addCoreExtensionMembers(table);
  // The classes follow in byte order, as do the names within each list. CMTime thus precedes
  // ClassNames, because a capital M sorts before a small l.
  table.expect("ApplicationExtensions", {"ApplicationBundle"});
  table.expect("BadSystemException", {"Constructor"});
  table.expect("CMTime", {"CMTimeGetSeconds"});
  table.expect("ClassNames", {"ClassNameTreeForObjectPointer", "InheritsFromClass", "NSClassFromString"});
  table.expect("ControlExtension", {"Bounds"});
  table.expect("DateExtended", {"FileTimeStamp", "ISO8601", "RFC2822", "SQLTime", "UnixEpoch", "YMD", "YMDHMS"});
  // The StringKey and B forms are separate names and need entries of their own beside the plain
  // ones. KeysThatMatchRegEx is the one KeysThat name without a B form.
  table.expect("DictionaryCaseSensitive", {"AssignArrays", "AssignDictionary", "AssignPairs", "Clone", "CloneAsDictionary", "Constructor", "DebugKeys", "FromDictionary", "HasKey", "HasKeyStringKey", "ItemsNotIn", "Key", "Keys", "KeysAsStringArray", "KeysThatContain", "KeysThatContainB", "KeysThatEndWith", "KeysThatEndWithB", "KeysThatMatchRegEx", "KeysThatStartWith", "KeysThatStartWithB", "Lookup", "LookupStringKey", "RawKey", "RawKeys", "RawValue", "Remove", "RemoveStringKey", "Value", "ValueStringKey", "VariantArrayToStringArray"});
  table.expect("FSAliasRecord", {"Constructor", "FolderItem", "IsNil", "MemoryBlock", "Operator_Convert", "Size"});
  table.expect("FSRef", {"Constructor", "FolderItem", "IsValid", "Operator_Convert"});
  table.expect("Frameworks", {"LoadFramework", "LoadedFrameworks", "RequireFramework", "StringConstant"});
  table.expect("GeneralExtensions", {"InRange"});
  table.expect("MacOSError", {"Constructor", "ErrorNumber"});
  table.expect("MacOSFolderItemExtension", {"Extension", "Icon", "NameNoExtension", "RevealInFinder"});
  table.expect("MakeDelegateClass", {"MakeDelegateClass"});
  table.expect("NSException", {"Constructor", "Domain", "ErrorNumber"});
  // Allocate and Initialize appear here but not in the lists of the cell, document and drawer
  // classes, which otherwise draw on these same names.
  table.expect("NSObject", {"Allocate", "Autorelease", "ClassObjectID", "Constructor", "Copy_", "Description", "Initialize", "MutableCopy", "Operator_Compare", "Operator_Convert", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue"});
  table.expect("NotificationObserver", {"Register", "Unregister"});
  table.expect("OSError", {"Constructor", "ErrorNumber"});
  table.expect("PushButtonExtension", {"BezelStyle", "Image"});
  table.expect("SegmentedControlExtension", {"EnabledForSegment", "ImageForSegment", "LabelForSegment"});
  table.expect("StringExtension", {"Contains", "EndsWith", "FormatSize", "StartsWith"});
  table.expect("SystemIcons", {"FollowLinkFreestandingTemplate", "GetPictureFromName", "IconTemplateSetColor"});
  table.expect("SystemVersion", {"AssertOSVersion", "IsElCapitan", "IsLeopard", "IsLion", "IsMavericks", "IsMountainLion", "IsPanther", "IsSnowLeopard", "IsTiger", "IsYosemite", "SystemVersionAsInt", "SystemVersionAsString", "VersionAsInteger"});
  table.expect("TextAreaExtension", {"DrawsBackground", "TextViewRef"});
  table.expect("Tuple", {"Constructor", "Count", "Operator_Compare", "Operator_Convert", "Operator_Subscript"});
  table.expect("WindowExtensions", {"BorderBottomThickness", "NSWindowObject", "ScalingFactor", "SetFrameAutosaveName", "SmoothResize", "TitleVisible", "WindowRef"});
  table.expect("WindowManager", {"FullScreenAllowed"});
  table.expect("WrapperFactory", {"NSObjectFromNSPtr"});
  // Small initials put the last two classes after WrapperFactory. Between the two, the capital E
  // sorts before the underscore.
  table.expect("durirezuException", {"Constructor"});
  table.expect("durirezu_32_64bits_savviness", {"SizeOfDouble", "SizeOfInteger", "SizeOfPointer", "bsPtrValueFromCArray"});
  // The result carries three separate counts, so it is kept in a variable and not used up in one
  // expression.
  const auto size = table.run();
  // RecordProperty attaches a key and a value to the running test's report. A second value under
  // the same key would replace the first, so the three keys differ. The casts narrow the counts to
  // int, which holds at most 2147483647.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace

// Written by tests/native/sweep/generate-members addDefaultsAndPasteboardMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/system/NSUserDefaults.h"
#include "native/appkit/NSPasteboard.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/NSPrinter.h"
#include "native/system/ODNode.h"
#include "native/system/ODSession.h"

// Supplies the call entries for wrappers around Cocoa system objects: user defaults, pasteboards
// and their items, printers and Open Directory. The six classes can each be built from an
// Objective-C object and a flag; static functions and, for pasteboard items, an empty constructor
// give other ways to start, and methods take the wrapper as self. A lambda makes one call or
// builds one object and lets the result go. Some calls reach state shared with the system or other
// programs, such as the general pasteboard, so their results can depend on the machine as well as
// on the arguments.
void addDefaultsAndPasteboardMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    auto& c = table.of<Cocoa::NSUserDefaults>("NSUserDefaults", {"NSObject"});
    // The leading colons ask for the global id, so a name id inside Cocoa could not be picked up
    // instead. It is the same type as the pointer to struct objc_object that SetPropertyList of
    // NSPasteboard spells out.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSUserDefaults made{a0, a1}; });
    c.function("StandardUserDefaults", []() { (void)Cocoa::NSUserDefaults::StandardUserDefaults(); });
    c.method("ArrayValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.ArrayValue(a0); });
    // The names ending in Value come as two overloads: a key alone on a const self reads, and a
    // key with a new value on a changeable self writes. Leaving out the second argument therefore
    // does not fail to build; it turns the write into a read.
    c.method("ArrayValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSArray> & a1) { (void)self.ArrayValue(a0, a1); });
    c.method("BooleanValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.BooleanValue(a0); });
    c.method("BooleanValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, bool a1) { (void)self.BooleanValue(a0, a1); });
    c.method("DataValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.DataValue(a0); });
    c.method("DataValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSData> & a1) { (void)self.DataValue(a0, a1); });
    c.method("DictionaryValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.DictionaryValue(a0); });
    c.method("DictionaryValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.DictionaryValue(a0, a1); });
    c.method("DoubleValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.DoubleValue(a0); });
    c.method("DoubleValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, double a1) { (void)self.DoubleValue(a0, a1); });
    c.method("FloatValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.FloatValue(a0); });
    // The new value is a double here as well as in DoubleValue. Wherever it is cut down to a
    // float, digits are lost: 0.1 comes back as about 0.100000001.
    c.method("FloatValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, double a1) { (void)self.FloatValue(a0, a1); });
    c.method("IntegerValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.IntegerValue(a0); });
    c.method("IntegerValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, long a1) { (void)self.IntegerValue(a0, a1); });
    // There is no writing form for this one. In Foundation a forced key is one set by an
    // administrator, and a value the program stores for it does not take effect.
    c.method("ObjectIsForcedForKey", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.ObjectIsForcedForKey(a0); });
    c.method("ObjectValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.ObjectValue(a0); });
    c.method("ObjectValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.ObjectValue(a0, a1); });
    // In Foundation, registered defaults are a fallback that is held in memory and not saved. If 5
    // is registered and 7 is stored for the same key, reading gives 7; once the stored value is
    // removed, it gives 5.
    c.method("RegisterDefaults", [](Cocoa::NSUserDefaults& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.RegisterDefaults(a0); });
    c.method("Remove", [](Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.Remove(a0); });
    c.method("StringValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.StringValue(a0); });
    c.method("StringValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::string & a1) { (void)self.StringValue(a0, a1); });
    c.method("Synchronize", [](Cocoa::NSUserDefaults& self) { (void)self.Synchronize(); });
    c.method("URLValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.URLValue(a0); });
    c.method("URLValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSURL> & a1) { (void)self.URLValue(a0, a1); });
    c.method("DictionaryRepresentation", [](const Cocoa::NSUserDefaults& self) { (void)self.DictionaryRepresentation(); });
  }
  {
    auto& c = table.of<Cocoa::NSPasteboard>("NSPasteboard", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPasteboard made{a0, a1}; });
    c.function("GeneralPasteboard", []() { (void)Cocoa::NSPasteboard::GeneralPasteboard(); });
    c.function("GetPasteboard", []() { (void)Cocoa::NSPasteboard::GetPasteboard(); });
    c.function("GetPasteboard", [](const std::string & a0) { (void)Cocoa::NSPasteboard::GetPasteboard(a0); });
    // Three of the five GetPasteboard overloads take a single argument. A bare nullptr would fit
    // both shared pointer forms and be ambiguous, but the declared type of a0 settles the choice
    // even when the pointer in it is empty.
    c.function("GetPasteboard", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSPasteboard::GetPasteboard(a0); });
    c.function("GetPasteboard", [](const std::shared_ptr<NSPasteboard> & a0) { (void)Cocoa::NSPasteboard::GetPasteboard(a0); });
    c.function("GetPasteboard", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSPasteboard::GetPasteboard(a0, a1); });
    c.function("DragPboard", []() { (void)Cocoa::NSPasteboard::DragPboard(); });
    c.function("FindPboard", []() { (void)Cocoa::NSPasteboard::FindPboard(); });
    c.function("FontPboard", []() { (void)Cocoa::NSPasteboard::FontPboard(); });
    c.function("RulerPboard", []() { (void)Cocoa::NSPasteboard::RulerPboard(); });
    // These are members of their own beside DragPboard, FindPboard and FontPboard. AppKit has
    // global constants with such names; here they are static functions, so they need both the
    // class prefix and the call brackets.
    c.function("NSDragPboard", []() { (void)Cocoa::NSPasteboard::NSDragPboard(); });
    c.function("NSFindPboard", []() { (void)Cocoa::NSPasteboard::NSFindPboard(); });
    c.function("NSFontPboard", []() { (void)Cocoa::NSPasteboard::NSFontPboard(); });
    c.function("NSGeneralPboard", []() { (void)Cocoa::NSPasteboard::NSGeneralPboard(); });
    c.function("NSPasteboardTypeColor", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeColor(); });
    c.function("NSPasteboardTypeFindPanelSearchOptions", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeFindPanelSearchOptions(); });
    c.function("NSPasteboardTypeFont", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeFont(); });
    c.function("NSPasteboardTypeHTML", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeHTML(); });
    c.function("NSPasteboardTypeMultipleTextSelection", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeMultipleTextSelection(); });
    c.function("NSPasteboardTypePDF", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypePDF(); });
    c.function("NSPasteboardTypePNG", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypePNG(); });
    c.function("NSPasteboardTypeRTF", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeRTF(); });
    c.function("NSPasteboardTypeRTFD", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeRTFD(); });
    c.function("NSPasteboardTypeRuler", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeRuler(); });
    c.function("NSPasteboardTypeSound", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeSound(); });
    c.function("NSPasteboardTypeString", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeString(); });
    c.function("NSPasteboardTypeTabularText", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeTabularText(); });
    c.function("NSPasteboardTypeTIFF", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeTIFF(); });
    c.function("NSPasteboardURLReadingContentsConformToTypesKey", []() { (void)Cocoa::NSPasteboard::NSPasteboardURLReadingContentsConformToTypesKey(); });
    c.function("NSPasteboardURLReadingFileURLsOnlyKey", []() { (void)Cocoa::NSPasteboard::NSPasteboardURLReadingFileURLsOnlyKey(); });
    c.method("AvailableType", [](const Cocoa::NSPasteboard& self, const std::vector<std::string> & a0) { (void)self.AvailableType(a0); });
    c.method("CanReadItem", [](const Cocoa::NSPasteboard& self, const std::vector<std::string> & a0) { (void)self.CanReadItem(a0); });
    // The two calls above take type names in a standard vector, while this one and ReadObjects
    // take a wrapped array and dictionary. In the matching AppKit calls the array holds classes
    // and the dictionary holds reading options, so type names do not belong there.
    c.method("CanReadObject", [](const Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.CanReadObject(a0, a1); });
    // In AppKit a pasteboard is cleared before new contents are written, and clearing raises its
    // change count. That makes ChangeCount the way to notice a replacement: if it was 4 and now
    // reads 5, data fetched earlier is out of date.
    c.method("ClearContents", [](Cocoa::NSPasteboard& self) { (void)self.ClearContents(); });
    c.method("DataForType", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.DataForType(a0); });
    c.method("IndexOf", [](const Cocoa::NSPasteboard& self, const std::shared_ptr<NSPasteboardItem> & a0) { (void)self.IndexOf(a0); });
    c.method("Items", [](const Cocoa::NSPasteboard& self) { (void)self.Items(); });
    c.method("PropertyList", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.PropertyList(a0); });
    c.method("ReadObjects", [](const Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.ReadObjects(a0, a1); });
    // In AppKit a pasteboard must not be used again after it has been released globally. The
    // object given as self here should therefore be one that no later entry goes on using, and not
    // a standard pasteboard.
    c.method("ReleaseGlobally", [](Cocoa::NSPasteboard& self) { (void)self.ReleaseGlobally(); });
    // Both arguments are strings, so exchanging them compiles without a warning. A std::string can
    // hold zero bytes, so binary data fits as long as it is never rebuilt from a C string, which
    // would stop at the first zero.
    c.method("SetData", [](Cocoa::NSPasteboard& self, const std::string & a0, const std::string & a1) { (void)self.SetData(a0, a1); });
    // The object comes first and the string second, while SetPropertyListForType in the next group
    // has the string first and takes a shared wrapper. Argument lists cannot be carried over from
    // one class to the other.
    c.method("SetPropertyList", [](Cocoa::NSPasteboard& self, struct objc_object * a0, const std::string & a1) { (void)self.SetPropertyList(a0, a1); });
    c.method("SetStringData", [](Cocoa::NSPasteboard& self, const std::string & a0, const std::string & a1) { (void)self.SetStringData(a0, a1); });
    c.method("StringData", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.StringData(a0); });
    c.method("Types", [](const Cocoa::NSPasteboard& self) { (void)self.Types(); });
    c.method("TypesFilterable", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.TypesFilterable(a0); });
    c.method("WriteObjects", [](Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0) { (void)self.WriteObjects(a0); });
    c.method("ChangeCount", [](const Cocoa::NSPasteboard& self) { (void)self.ChangeCount(); });
    c.method("ItemsArray", [](const Cocoa::NSPasteboard& self) { (void)self.ItemsArray(); });
    // ItemsArray can be given a new array, while Items and TypesArray have only the form without
    // arguments.
    c.method("ItemsArray", [](Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0) { (void)self.ItemsArray(a0); });
    c.method("Name", [](const Cocoa::NSPasteboard& self) { (void)self.Name(); });
    c.method("TypesArray", [](const Cocoa::NSPasteboard& self) { (void)self.TypesArray(); });
  }
  {
    auto& c = table.of<Cocoa::NSPasteboardItem>("NSPasteboardItem", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPasteboardItem made{a0, a1}; });
    // This starts from no existing object. In AppKit an item belongs to at most one pasteboard, so
    // a second write needs a fresh item and not one that was written before.
    c.constructor("Constructor", []() { Cocoa::NSPasteboardItem made{}; });
    c.method("AvailableTypeFromArray", [](const Cocoa::NSPasteboardItem& self, const std::shared_ptr<NSArray> & a0) { (void)self.AvailableTypeFromArray(a0); });
    c.method("DataForType", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.DataForType(a0); });
    c.method("PropertyList", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.PropertyList(a0); });
    c.method("PropertyListForType", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.PropertyListForType(a0); });
    c.method("SetDataForType", [](Cocoa::NSPasteboardItem& self, const std::string & a0, const std::shared_ptr<NSData> & a1) { (void)self.SetDataForType(a0, a1); });
    c.method("SetPropertyListForType", [](Cocoa::NSPasteboardItem& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.SetPropertyListForType(a0, a1); });
    // In the two setters above, the type of the second argument shows which one is the data. Here
    // both are strings, and the compiler would not notice a swap.
    c.method("SetStringForType", [](Cocoa::NSPasteboardItem& self, const std::string & a0, const std::string & a1) { (void)self.SetStringForType(a0, a1); });
    c.method("StringForType", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.StringForType(a0); });
    c.method("Types", [](const Cocoa::NSPasteboardItem& self) { (void)self.Types(); });
  }
  {
    auto& c = table.of<Cocoa::NSPrinter>("NSPrinter", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPrinter made{a0, a1}; });
    // CreateWithName, CreateWithType and Get take the same single string, so the function name
    // alone says how it is read. In AppKit a lookup that finds no printer gives nil, so a caller
    // that uses the result must allow for none.
    c.function("CreateWithName", [](const std::string & a0) { (void)Cocoa::NSPrinter::CreateWithName(a0); });
    c.function("CreateWithType", [](const std::string & a0) { (void)Cocoa::NSPrinter::CreateWithType(a0); });
    c.function("Get", [](const std::string & a0) { (void)Cocoa::NSPrinter::Get(a0); });
    c.function("Names", []() { (void)Cocoa::NSPrinter::Names(); });
    c.function("Types", []() { (void)Cocoa::NSPrinter::Types(); });
    // The methods of this group take a const self, so they can be called on a printer that may not
    // be changed. Here the second string is part of the question, whereas the second argument of
    // BooleanValue in the NSUserDefaults group is the value to store.
    c.method("BooleanValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.BooleanValue(a0, a1); });
    c.method("DeviceDescription", [](const Cocoa::NSPrinter& self) { (void)self.DeviceDescription(); });
    c.method("IntegerValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.IntegerValue(a0, a1); });
    c.method("IsKeyInTable", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.IsKeyInTable(a0, a1); });
    c.method("NSRectValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.NSRectValue(a0, a1); });
    c.method("NSSizeValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.NSSizeValue(a0, a1); });
    c.method("PageSize", [](const Cocoa::NSPrinter& self, const std::string & a0) { (void)self.PageSize(a0); });
    c.method("SingleValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.SingleValue(a0, a1); });
    c.method("StringListValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.StringListValue(a0, a1); });
    c.method("StringValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.StringValue(a0, a1); });
    c.method("TableStatus", [](const Cocoa::NSPrinter& self, const std::string & a0) { (void)self.TableStatus(a0); });
    c.method("LanguageLevel", [](const Cocoa::NSPrinter& self) { (void)self.LanguageLevel(); });
    c.method("Name", [](const Cocoa::NSPrinter& self) { (void)self.Name(); });
    c.method("Type", [](const Cocoa::NSPrinter& self) { (void)self.Type(); });
  }
  {
    auto& c = table.of<Cocoa::ODNode>("ODNode", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::ODNode made{a0, a1}; });
    // A node is made from a session, passed as a shared pointer. The ODSession group comes later,
    // but that does not matter: its header is included at the top, and the lambda needs only the
    // type.
    c.function("CreateFromSessionAndName", [](const std::shared_ptr<ODSession> & a0, const std::string & a1) { (void)Cocoa::ODNode::CreateFromSessionAndName(a0, a1); });
    // The long takes the place of the name in the function above. With separate function names, a
    // number can never be matched to the text form by accident.
    c.function("CreateFromSessionAndType", [](const std::shared_ptr<ODSession> & a0, long a1) { (void)Cocoa::ODNode::CreateFromSessionAndType(a0, a1); });
    c.method("SubnodeNames", [](const Cocoa::ODNode& self) { (void)self.SubnodeNames(); });
  }
  {
    auto& c = table.of<Cocoa::ODSession>("ODSession", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::ODSession made{a0, a1}; });
    c.function("DefaultSession", []() { (void)Cocoa::ODSession::DefaultSession(); });
    // In Open Directory such a query can go to a directory server, so it may take time, and its
    // answer depends on how the machine is set up.
    c.method("NodeNames", [](const Cocoa::ODSession& self) { (void)self.NodeNames(); });
  }
}

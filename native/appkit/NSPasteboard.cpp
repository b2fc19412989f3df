/*
 * Wraps the native pasteboard: finding or creating one, asking for its types, and reading and
 * writing its contents. Text, bytes and type lists are turned into native strings, data and arrays
 * for each message, and the answers are turned back. ClassRef also installs the system shims, so
 * methods that send one of the newer messages call it first even when they have no use for the
 * class. Most objects come back as nullptr for nil, but DataForType and TypesArray give a wrapper
 * around nil instead.
 */
#include "native/appkit/NSPasteboard.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"
#include "platform/system/SystemShims.h"

namespace Cocoa {

namespace {

// The types GNUstep hands out are a proxy of the pasteboard server: read through a local copy.
::id localCopy(::id array) {
  // arrayWithArray: copies the elements into an array of this process, so later reads do not go
  // back to the server. Nil stays nil, which callers rely on to tell "no list" from an empty one.
  return array == nullptr ? nullptr : objc::send<::id, "arrayWithArray:">(objc::cls<"NSArray">(), array);
}

std::vector<std::string> textsOf(::id array) {
  if (array == nullptr) return {};
  // The copy is autoreleased, so the wrapper takes no ownership; the strings are copied out before
  // it goes away.
  return NSArray(localCopy(array), false).StringValues();
}

}  // namespace

// The member's name doubles as the name of the native symbol: NSPasteboardTypePNG() looks up
// "NSPasteboardTypePNG". The lookup runs on the first call and its text is kept, so a new constant
// must be spelled exactly like its symbol.
#define PASTEBOARD_CONSTANT(member)                          \
  std::string NSPasteboard::member() {                       \
    static const std::string text = StringConstant(#member); \
    return text;                                             \
  }

PASTEBOARD_CONSTANT(NSPasteboardTypeColor)
PASTEBOARD_CONSTANT(NSPasteboardTypeFindPanelSearchOptions)
PASTEBOARD_CONSTANT(NSPasteboardTypeFont)
PASTEBOARD_CONSTANT(NSPasteboardTypeHTML)
PASTEBOARD_CONSTANT(NSPasteboardTypeMultipleTextSelection)
PASTEBOARD_CONSTANT(NSPasteboardTypePDF)
PASTEBOARD_CONSTANT(NSPasteboardTypePNG)
PASTEBOARD_CONSTANT(NSPasteboardTypeRTF)
PASTEBOARD_CONSTANT(NSPasteboardTypeRTFD)
PASTEBOARD_CONSTANT(NSPasteboardTypeRuler)
PASTEBOARD_CONSTANT(NSPasteboardTypeSound)
PASTEBOARD_CONSTANT(NSPasteboardTypeString)
PASTEBOARD_CONSTANT(NSPasteboardTypeTabularText)
PASTEBOARD_CONSTANT(NSPasteboardTypeTIFF)
PASTEBOARD_CONSTANT(NSPasteboardURLReadingContentsConformToTypesKey)
PASTEBOARD_CONSTANT(NSPasteboardURLReadingFileURLsOnlyKey)

#undef PASTEBOARD_CONSTANT

Class NSPasteboard::ClassRef() {
  // Stays outside the static so that it runs on every call and before the first class lookup.
  // Callers that drop the result depend on this line.
  systemshims::install();
  static const Class classObject = NSClassFromString("NSPasteboard");
  return classObject;
}

std::shared_ptr<NSPasteboard> NSPasteboard::GeneralPasteboard() {
  return wrapOrNil<NSPasteboard>(objc::send<::id, "generalPasteboard">(ClassRef()));
}

std::shared_ptr<NSPasteboard> NSPasteboard::GetPasteboard() {
  // Each call makes a new pasteboard under a name of its own. It stays with the pasteboard server
  // until ReleaseGlobally is called.
  return wrapOrNil<NSPasteboard>(objc::send<::id, "pasteboardWithUniqueName">(ClassRef()));
}

std::shared_ptr<NSPasteboard> NSPasteboard::GetPasteboard(const std::string& name) {
  // The same name leads to the same pasteboard, which is created if it does not exist yet.
  return wrapOrNil<NSPasteboard>(objc::send<::id, "pasteboardWithName:">(ClassRef(), objc::string(name)));
}

std::shared_ptr<NSPasteboard> NSPasteboard::WithName(const std::string& name) { return GetPasteboard(name); }

std::shared_ptr<NSPasteboard> NSPasteboard::GetPasteboard(const std::shared_ptr<FolderItem>& item) {
  if (item == nullptr) return nullptr;
  // The result offers the types the file's contents can be converted to by the filter services,
  // not just the file's own type.
  return wrapOrNil<NSPasteboard>(objc::send<::id, "pasteboardByFilteringFile:">(ClassRef(), objc::string(item->NativePath())));
}

std::shared_ptr<NSPasteboard> NSPasteboard::GetPasteboard(const std::shared_ptr<NSPasteboard>& pasteboard) {
  return wrapOrNil<NSPasteboard>(objc::send<::id, "pasteboardByFilteringTypesInPasteboard:">(ClassRef(), idOf(pasteboard)));
}

std::shared_ptr<NSPasteboard> NSPasteboard::GetPasteboard(const std::string& data, const std::string& type) {
  // A named local keeps the native data alive until the message has returned.
  NSData bytes(data);
  return wrapOrNil<NSPasteboard>(
      objc::send<::id, "pasteboardByFilteringData:ofType:">(ClassRef(), bytes.Id(), objc::string(type)));
}

// Only the name is kept in the static; the pasteboard is asked for on each call. `symbol` is the
// native constant's name, and its value, not the symbol itself, is what reaches `creator`.
// WithName forwards to GetPasteboard, so both creators give the same result.
#define NAMED_PASTEBOARD(member, symbol, creator)              \
  std::shared_ptr<NSPasteboard> NSPasteboard::member() {       \
    static const std::string name = StringConstant(symbol);    \
    return creator(name);                                      \
  }

// DragPboard and NSDragPboard share a symbol and therefore reach the same pasteboard; the same
// goes for the find and font pairs.
NAMED_PASTEBOARD(DragPboard, "NSDragPboard", WithName)
NAMED_PASTEBOARD(FindPboard, "NSFindPboard", WithName)
NAMED_PASTEBOARD(FontPboard, "NSFontPboard", WithName)
NAMED_PASTEBOARD(RulerPboard, "NSRulerPboard", GetPasteboard)
NAMED_PASTEBOARD(NSDragPboard, "NSDragPboard", GetPasteboard)
NAMED_PASTEBOARD(NSFindPboard, "NSFindPboard", GetPasteboard)
NAMED_PASTEBOARD(NSFontPboard, "NSFontPboard", GetPasteboard)
NAMED_PASTEBOARD(NSGeneralPboard, "NSGeneralPboard", GetPasteboard)

#undef NAMED_PASTEBOARD

std::string NSPasteboard::AvailableType(const std::vector<std::string>& types) const {
  // An empty list can match nothing, so the pasteboard is not asked.
  if (types.empty()) return {};
  NSArray list(types);
  // The order of `types` is the order of preference: with PNG before TIFF and only TIFF on the
  // pasteboard, the answer is TIFF.
  return objc::text(objc::send<::id, "availableTypeFromArray:">(Id(), list.Id()));
}

bool NSPasteboard::CanReadItem(const std::vector<std::string>& types) const {
  if (types.empty()) return false;
  // Called for the shim installation alone, which has to come before the message below.
  ClassRef();
  NSArray list(types);
  return objc::send<BOOL, "canReadItemWithDataConformingToTypes:">(Id(), list.Id());
}

bool NSPasteboard::CanReadObject(const std::shared_ptr<NSArray>& classes, const std::shared_ptr<NSDictionary>& options) const {
  ClassRef();
  // nullptr for `options` goes out as nil, which means no restrictions.
  return objc::send<BOOL, "canReadObjectForClasses:options:">(Id(), idOf(classes), idOf(options));
}

void NSPasteboard::ClearContents() {
  ClassRef();
  // Also makes this program the owner of the pasteboard, so it comes before writing new contents.
  // The native result, the new change count, is dropped.
  objc::send<long, "clearContents">(Id());
}

std::shared_ptr<NSData> NSPasteboard::DataForType(const std::string& type) const {
  // For a type that is not there the result is a wrapper around nil, so callers must test its Id()
  // and not the pointer.
  return wrapAlways<NSData>(objc::send<::id, "dataForType:">(Id(), objc::string(type)));
}

::id NSPasteboard::PropertyList(const std::string& type) const {
  return objc::send<::id, "propertyListForType:">(Id(), objc::string(type));
}

std::shared_ptr<NSArray> NSPasteboard::ReadObjects(const std::shared_ptr<NSArray>& classes,
                                                   const std::shared_ptr<NSDictionary>& options) const {
  ClassRef();
  // nullptr means the read failed; an empty array means nothing matched the classes.
  return wrapOrNil<NSArray>(objc::send<::id, "readObjectsForClasses:options:">(Id(), idOf(classes), idOf(options)));
}

// Meant for pasteboards with a unique name. Releasing a shared one, such as the general
// pasteboard, would take it from other programs too.
void NSPasteboard::ReleaseGlobally() { objc::send<void, "releaseGlobally">(Id()); }

bool NSPasteboard::SetData(const std::string& data, const std::string& type) {
  NSData bytes(data);
  return objc::send<BOOL, "setData:forType:">(Id(), bytes.Id(), objc::string(type));
}

bool NSPasteboard::SetPropertyList(::id propertyList, const std::string& type) {
  // GNUstep asserts on a nil property list while serialising it.
  if (propertyList == nullptr) throw NilObjectException("SetPropertyList: the property list is Nil");
  return objc::send<BOOL, "setPropertyList:forType:">(Id(), propertyList, objc::string(type));
}

bool NSPasteboard::SetStringData(const std::string& value, const std::string& type) {
  return objc::send<BOOL, "setString:forType:">(Id(), objc::string(value), objc::string(type));
}

std::string NSPasteboard::StringData(const std::string& type) const {
  return objc::text(objc::send<::id, "stringForType:">(Id(), objc::string(type)));
}

std::vector<std::string> NSPasteboard::Types() const { return textsOf(objc::send<::id, "types">(Id())); }

std::vector<std::string> NSPasteboard::TypesFilterable(const std::string& type) const {
  ClassRef();
  // Lists the types that `type` can be converted to; this goes through the local copy in textsOf,
  // like Types.
  return textsOf(objc::send<::id, "typesFilterableTo:">(Id(), objc::string(type)));
}

bool NSPasteboard::WriteObjects(const std::shared_ptr<NSArray>& objects) {
  ClassRef();
  return objc::send<BOOL, "writeObjects:">(Id(), idOf(objects));
}

std::int64_t NSPasteboard::ChangeCount() const { return objc::send<int, "changeCount">(Id()); }

std::shared_ptr<NSArray> NSPasteboard::ItemsArray() const {
  ClassRef();
  return wrapOrNil<NSArray>(objc::send<::id, "pasteboardItems">(Id()));
}

void NSPasteboard::ItemsArray(const std::shared_ptr<NSArray>& objects) {
  ClassRef();
  if (objects == nullptr) throw NilObjectException("NSPasteboard.Items: the value is Nil");
  // Nothing is cleared here. To replace the contents and not add to them, call ClearContents
  // first.
  objc::send<BOOL, "writeObjects:">(Id(), objects->Id());
}

std::string NSPasteboard::Name() const { return objc::text(objc::send<::id, "name">(Id())); }

std::shared_ptr<NSArray> NSPasteboard::TypesArray() const {
  // Copied before wrapping, so the caller can keep and walk the array without holding the server's
  // proxy.
  return wrapAlways<NSArray>(localCopy(objc::send<::id, "types">(Id())));
}

}  // namespace Cocoa

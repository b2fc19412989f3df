/*
 * Creates pasteboard items and moves data, strings and property lists in and out of them by type.
 * Each call forwards to the platform object behind Id(), converting type names to platform strings
 * on the way. Object arguments pass through requiredIdOf, while string arguments are converted
 * directly.
 */
#include "native/system/NSPasteboardItem.h"

#include "native/appkit/Wrapping.h"
#include "native/core/WrapperFactory.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/system/SystemWrappers.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id newItem() {
  RegisterSystemWrappers();
  return NSObject::Initialize(NSObject::Allocate("NSPasteboardItem"));
}

}  // namespace

NSPasteboardItem::NSPasteboardItem() : NSObject(newItem(), true) {}

std::string NSPasteboardItem::AvailableTypeFromArray(const std::shared_ptr<NSArray>& types) const {
  // The order of types matters, as the platform answers the first entry of the array that the item
  // can supply.
  return objc::text(objc::send<::id, "availableTypeFromArray:">(Id(), requiredIdOf(types, "NSPasteboardItem.AvailableTypeFromArray")));
}

std::shared_ptr<NSData> NSPasteboardItem::DataForType(const std::string& type) const {
  return wrapAlways<NSData>(objc::send<::id, "dataForType:">(Id(), objc::string(type)));
}

::id NSPasteboardItem::PropertyList(const std::string& type) const {
  return objc::send<::id, "propertyListForType:">(Id(), objc::string(type));
}

Variant NSPasteboardItem::PropertyListForType(const std::string& type) const {
  ::id list = PropertyList(type);
  // Nil has to leave here as an empty Variant, before the wrapper factory is asked to choose a
  // class for it.
  if (list == nullptr) return Variant();
  return Variant(NSObjectFromNSPtr(list, false, false));
}

bool NSPasteboardItem::SetDataForType(const std::string& type, const std::shared_ptr<NSData>& data) {
  ::id bytes = requiredIdOf(data, "NSPasteboardItem.SetDataForType");
  // The selector takes the contents first and the type second, the reverse of this method's
  // parameters; the other two setters swap them in the same way.
  return objc::send<BOOL, "setData:forType:">(Id(), bytes, objc::string(type));
}

bool NSPasteboardItem::SetPropertyListForType(const std::string& type, const std::shared_ptr<NSObject>& propertyList) {
  ::id list = requiredIdOf(propertyList, "NSPasteboardItem.SetPropertyListForType");
  return objc::send<BOOL, "setPropertyList:forType:">(Id(), list, objc::string(type));
}

// Both parameters are strings, so a call with type and value exchanged compiles and would store
// the type name as contents.
bool NSPasteboardItem::SetStringForType(const std::string& type, const std::string& value) {
  return objc::send<BOOL, "setString:forType:">(Id(), objc::string(value), objc::string(type));
}

std::string NSPasteboardItem::StringForType(const std::string& type) const {
  return objc::text(objc::send<::id, "stringForType:">(Id(), objc::string(type)));
}

std::shared_ptr<NSArray> NSPasteboardItem::Types() const { return wrapAlways<NSArray>(objc::send<::id, "types">(Id())); }

}  // namespace Cocoa

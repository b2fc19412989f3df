/*
 * Posts notifications to a native centre and removes observers from it. Wrapped arguments are
 * reduced to their native objects with idOf and names to native strings, and the centre itself
 * does the delivery; no list of observers is kept here.
 */
#include "native/services/NSNotificationCenter.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NSNotification.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

std::shared_ptr<NSNotificationCenter> NSNotificationCenter::DefaultCenter() {
  static std::shared_ptr<NSNotificationCenter> centre;
  // The wrapper is assigned only once it is fully made, so an exception on the way leaves centre
  // empty for the next call.
  if (centre == nullptr) {
    static const Class centreClass = NSClassFromString("NSNotificationCenter");
    centre = std::make_shared<NSNotificationCenter>(objc::send<::id, "defaultCenter">(centreClass), false);
  }
  return centre;
}

void NSNotificationCenter::AddObserver() {}

void NSNotificationCenter::PostNotification(const std::shared_ptr<NSNotification>& notification) {
  if (::id native = idOf(notification)) objc::send<void, "postNotification:">(Id(), native);
}

void NSNotificationCenter::PostNotification(const std::string& name, const std::shared_ptr<NSObject>& obj) {
  objc::send<void, "postNotificationName:object:">(Id(), objc::string(name), idOf(obj));
}

void NSNotificationCenter::PostNotification(const std::string& name, const std::shared_ptr<NSObject>& obj,
                                            const std::shared_ptr<NSDictionary>& userInfo) {
  objc::send<void, "postNotificationName:object:userInfo:">(Id(), objc::string(name), idOf(obj),
                                                            idOf(userInfo));
}

void NSNotificationCenter::RemoveObserver(const std::shared_ptr<NSObject>& observer) {
  // Takes away all of the observer's registrations with this centre.
  objc::send<void, "removeObserver:">(Id(), idOf(observer));
}

void NSNotificationCenter::RemoveObserver(const std::shared_ptr<NSObject>& observer, const std::string& name,
                                          const std::shared_ptr<NSObject>& obj) {
  // Removes just the registrations that match the name and sender; a nil sender matches
  // registrations for any sender.
  objc::send<void, "removeObserver:name:object:">(Id(), idOf(observer), objc::string(name), idOf(obj));
}

}  // namespace Cocoa

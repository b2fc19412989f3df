/*
 * Creates native notifications and reads their parts back as wrappers or as a framework
 * dictionary. Each getter asks the native object afresh, and Operator_Convert is built from those
 * getters, so it reflects the object at the time of the call.
 */
#include "native/services/NSNotification.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSDictionary.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

std::shared_ptr<NSNotification> NSNotification::Create(const std::string& name, const std::shared_ptr<NSObject>& object,
                                                       const std::shared_ptr<NSDictionary>& userInfo) {
  // The class is looked up at the first call and kept. Absent user information selects the shorter
  // factory method, while an absent sender is passed as nil to either one.
  static const Class notificationClass = NSClassFromString("NSNotification");
  ::id info = idOf(userInfo);
  ::id made = info == nullptr
                  ? objc::send<::id, "notificationWithName:object:">(notificationClass, objc::string(name),
                                                                     idOf(object))
                  : objc::send<::id, "notificationWithName:object:userInfo:">(notificationClass, objc::string(name),
                                                                              idOf(object), info);
  return wrapOrNil<NSNotification>(made);
}

std::string NSNotification::Name() const { return objc::text(objc::send<::id, "name">(Id())); }

std::shared_ptr<NSObject> NSNotification::AssociatedObject() const {
  ::id sender = objc::send<::id, "object">(Id());
  return wrapOrNil<NSObject>(sender);
}

std::shared_ptr<NSDictionary> NSNotification::UserInfo() const {
  ::id info = objc::send<::id, "userInfo">(Id());
  return wrapOrNil<NSDictionary>(info);
}

std::shared_ptr<Dictionary> NSNotification::Operator_Convert() const {
  auto converted = std::make_shared<Dictionary>();
  converted->Value("Name", Name());
  // This key is set even without a sender, unlike "UserInfo". A notification "Ready" with neither
  // sender nor user information therefore gives two entries.
  converted->Value("AssociatedObject", AssociatedObject());
  if (auto info = UserInfo()) converted->Value("UserInfo", info->VariantValue());
  return converted;
}

Variant NSNotification::VariantValue() const { return Operator_Convert(); }

}  // namespace Cocoa

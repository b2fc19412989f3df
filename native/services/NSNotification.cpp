#include "native/services/NSNotification.h"

#include "native/core/ClassNames.h"
#include "native/foundation/NSDictionary.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id referenceOf(const std::shared_ptr<NSObject>& wrapper) { return wrapper == nullptr ? nullptr : wrapper->Id(); }

}  // namespace

std::shared_ptr<NSNotification> NSNotification::Create(const std::string& name, const std::shared_ptr<NSObject>& object,
                                                       const std::shared_ptr<NSDictionary>& userInfo) {
  static const Class notificationClass = NSClassFromString("NSNotification");
  ::id info = referenceOf(userInfo);
  ::id made = info == nullptr
                  ? objc::send<::id, "notificationWithName:object:">(notificationClass, objc::string(name),
                                                                     referenceOf(object))
                  : objc::send<::id, "notificationWithName:object:userInfo:">(notificationClass, objc::string(name),
                                                                              referenceOf(object), info);
  return made == nullptr ? nullptr : std::make_shared<NSNotification>(made, false);
}

std::string NSNotification::Name() const { return objc::text(objc::send<::id, "name">(Id())); }

std::shared_ptr<NSObject> NSNotification::AssociatedObject() const {
  ::id sender = objc::send<::id, "object">(Id());
  return sender == nullptr ? nullptr : std::make_shared<NSObject>(sender, false);
}

std::shared_ptr<NSDictionary> NSNotification::UserInfo() const {
  ::id info = objc::send<::id, "userInfo">(Id());
  return info == nullptr ? nullptr : std::make_shared<NSDictionary>(info, false);
}

std::shared_ptr<Dictionary> NSNotification::Operator_Convert() const {
  auto converted = std::make_shared<Dictionary>();
  converted->Value("Name", Name());
  converted->Value("AssociatedObject", AssociatedObject());
  if (auto info = UserInfo()) converted->Value("UserInfo", info->VariantValue());
  return converted;
}

Variant NSNotification::VariantValue() const { return Operator_Convert(); }

}  // namespace Cocoa

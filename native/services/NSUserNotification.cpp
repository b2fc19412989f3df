/*
 * Each property goes straight to the native object: a getter or setter sends one message to Id()
 * when it is called, and the wrapper keeps no copy. Text crosses through objc::text and
 * objc::string. Object getters wrap the answer with wrapAlways, and object setters unwrap their
 * argument with requiredId, except for the content image, which has rules of its own. The default
 * constructor gets its native object from made(), which registers the platform's notification
 * classes before it looks one up by name.
 */
#include "native/services/NSUserNotification.h"

#include "native/core/SystemVersion.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDateComponents.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSTimeZone.h"
#include "native/graphics/NSImage.h"
#include "native/services/NotificationWrappers.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id made() {
  // Must run before the next line, since it installs the class that is then looked up by name.
  RegisterNotificationWrappers();
  return NSObject::Initialize(NSObject::Allocate("NSUserNotification"));
}

::id requiredId(const std::shared_ptr<NSObject>& value, const char* property) {
  // Raises before any message is sent, so the native property keeps its old value.
  // DeliveryDate(nullptr) raises with "NSUserNotification.DeliveryDate: the value is Nil". Only
  // the pointer is tested: a wrapper of nil passes, and its nil goes to the setter.
  if (value == nullptr) throw NilObjectException(std::string("NSUserNotification.") + property + ": the value is Nil");
  return value->Id();
}

}  // namespace

// `true` hands the reference from allocation over to the wrapper, which therefore does not retain
// it a second time.
NSUserNotification::NSUserNotification() : NSObject(made(), true) {}

bool NSUserNotification::Available() { return Carbon::IsMountainLion(); }

void NSUserNotification::Print() const { System::DebugLog(Description()); }

std::string NSUserNotification::ActionButtonTitle() const {
  return objc::text(objc::send<::id, "actionButtonTitle">(Id()));
}

void NSUserNotification::ActionButtonTitle(const std::string& value) {
  objc::send<void, "setActionButtonTitle:">(Id(), objc::string(value));
}

NSUserNotification::NSUserNotificationActivationType NSUserNotification::ActivationType() const {
  // No range check is made. A native 3 comes back as an enum value of 3 without a named constant,
  // so a switch over the result needs a default branch.
  return static_cast<NSUserNotificationActivationType>(objc::send<std::int64_t, "activationType">(Id()));
}

std::shared_ptr<NSDate> NSUserNotification::ActualDeliveryDate() const {
  // A nil date still gives a non-null pointer; callers must test the wrapper's Id(), not the
  // pointer.
  return wrapAlways<NSDate>(objc::send<::id, "actualDeliveryDate">(Id()));
}

std::shared_ptr<NSImage> NSUserNotification::ContentImage() const {
  // Sending a selector the object lacks would raise a native exception. Here nullptr means the
  // property does not exist, while a wrapper of nil means that no image is set.
  if (!RespondsToSelector("contentImage")) return nullptr;
  return wrapAlways<NSImage>(objc::send<::id, "contentImage">(Id()));
}

void NSUserNotification::ContentImage(const std::shared_ptr<NSImage>& value) {
  // The null test has to stand before value->Id(), which would otherwise dereference nullptr.
  if (!RespondsToSelector("setContentImage:") || value == nullptr || value->Id() == nullptr) return;
  objc::send<void, "setContentImage:">(Id(), value->Id());
}

std::shared_ptr<NSDate> NSUserNotification::DeliveryDate() const {
  return wrapAlways<NSDate>(objc::send<::id, "deliveryDate">(Id()));
}

void NSUserNotification::DeliveryDate(const std::shared_ptr<NSDate>& value) {
  objc::send<void, "setDeliveryDate:">(Id(), requiredId(value, "DeliveryDate"));
}

std::shared_ptr<NSDateComponents> NSUserNotification::DeliveryRepeatInterval() const {
  return wrapAlways<NSDateComponents>(objc::send<::id, "deliveryRepeatInterval">(Id()));
}

void NSUserNotification::DeliveryRepeatInterval(const std::shared_ptr<NSDateComponents>& value) {
  objc::send<void, "setDeliveryRepeatInterval:">(Id(), requiredId(value, "DeliveryRepeatInterval"));
}

std::shared_ptr<NSTimeZone> NSUserNotification::DeliveryTimeZone() const {
  return wrapAlways<NSTimeZone>(objc::send<::id, "deliveryTimeZone">(Id()));
}

void NSUserNotification::DeliveryTimeZone(const std::shared_ptr<NSTimeZone>& value) {
  objc::send<void, "setDeliveryTimeZone:">(Id(), requiredId(value, "DeliveryTimeZone"));
}

// BOOL is a signed char on some architectures and bool on others; comparing with 0 gives a plain
// bool on both.
bool NSUserNotification::HasActionButton() const { return objc::send<BOOL, "hasActionButton">(Id()) != 0; }

void NSUserNotification::HasActionButton(bool value) {
  objc::send<void, "setHasActionButton:">(Id(), static_cast<BOOL>(value ? 1 : 0));
}

std::string NSUserNotification::InformativeText() const {
  return objc::text(objc::send<::id, "informativeText">(Id()));
}

void NSUserNotification::InformativeText(const std::string& value) {
  objc::send<void, "setInformativeText:">(Id(), objc::string(value));
}

bool NSUserNotification::IsPresented() const { return objc::send<BOOL, "isPresented">(Id()) != 0; }

bool NSUserNotification::IsRemote() const { return objc::send<BOOL, "isRemote">(Id()) != 0; }

void NSUserNotification::IsRemote(bool value) {
  objc::send<void, "setRemote:">(Id(), static_cast<BOOL>(value ? 1 : 0));
}

std::string NSUserNotification::otherButtonTitle() const {
  return objc::text(objc::send<::id, "otherButtonTitle">(Id()));
}

void NSUserNotification::otherButtonTitle(const std::string& value) {
  objc::send<void, "setOtherButtonTitle:">(Id(), objc::string(value));
}

Variant NSUserNotification::SoundName() const { return objc::text(objc::send<::id, "soundName">(Id())); }

void NSUserNotification::SoundName(const Variant& value) {
  // Only a null Variant becomes nil. An empty text is not null and goes on as an empty native
  // string.
  objc::send<void, "setSoundName:">(Id(), value.IsNull() ? nullptr : objc::string(value.StringValue()));
}

std::string NSUserNotification::Subtitle() const { return objc::text(objc::send<::id, "subtitle">(Id())); }

void NSUserNotification::Subtitle(const std::string& value) {
  objc::send<void, "setSubtitle:">(Id(), objc::string(value));
}

std::string NSUserNotification::Title() const { return objc::text(objc::send<::id, "title">(Id())); }

void NSUserNotification::Title(const std::string& value) { objc::send<void, "setTitle:">(Id(), objc::string(value)); }

std::shared_ptr<NSDictionary> NSUserNotification::UserInfo() const {
  return wrapAlways<NSDictionary>(objc::send<::id, "userInfo">(Id()));
}

void NSUserNotification::UserInfo(const std::shared_ptr<NSDictionary>& value) {
  // To clear the dictionary, pass a wrapper of nil: requiredId lets its nil through but raises for
  // nullptr.
  objc::send<void, "setUserInfo:">(Id(), requiredId(value, "UserInfo"));
}

}  // namespace Cocoa

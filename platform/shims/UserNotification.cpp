/*
 * Builds the NSUserNotification class at run time and keeps the data of its instances outside the
 * objects, in one map keyed by the object's address. init makes an entry, the accessor templates
 * reach one field of it through a member pointer, and dealloc gives up the held objects and
 * removes the entry. The class has to be registered by installUserNotification first: until then
 * the look-up finds no record, so getters return nil, NO or 0 and setters store nothing.
 */
#include "platform/shims/UserNotification.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <unordered_map>

namespace shims {

namespace {

using Record = UserNotificationRecord;

// Rehashing an unordered_map leaves its elements in place, so a Record pointer stays valid while
// other notifications come and go, until dealloc erases its own entry.
std::unordered_map<id, Record>& records() {
  static std::unordered_map<id, Record> map;
  return map;
}

// Stays nullptr when a class of that name existed already; no object has a record here then.
Class notificationClass = nullptr;

template <id Record::*Member>
id getObject(id self, SEL) {
  Record* record = UserNotificationRecordOf(self);
  return record == nullptr ? nullptr : record->*Member;
}

template <id Record::*Member>
void setObject(id self, SEL, id value) {
  objc::guard([&] {
    if (Record* record = UserNotificationRecordOf(self)) StoreObject(record->*Member, value);
  });
}

// Texts are copied, so that a mutable string changed later does not change the notification.
template <id Record::*Member>
void setText(id self, SEL, id value) {
  objc::guard([&] {
    id copied = objc::send<id, "copy">(value);
    // The copy arrives owned and the store retains it again, so the release below leaves the
    // record holding exactly one reference.
    setObject<Member>(self, nullptr, copied);
    objc::send<void, "release">(copied);
  });
}

template <bool Record::*Member>
BOOL getFlag(id self, SEL) {
  Record* record = UserNotificationRecordOf(self);
  return record != nullptr && record->*Member ? YES : NO;
}

template <bool Record::*Member>
void setFlag(id self, SEL, BOOL value) {
  if (Record* record = UserNotificationRecordOf(self)) record->*Member = value != 0;
}

std::int64_t activationType(id self, SEL) {
  Record* record = UserNotificationRecordOf(self);
  return record == nullptr ? 0 : record->activationType;
}

id init(id self, SEL) {
  // The look-up itself inserts the entry, with the defaults of the struct: nil objects, false
  // flags and activation type 0.
  records()[self];
  return self;
}

void dealloc(id self, SEL s) {
  objc::guard([self] {
    auto found = records().find(self);
    if (found == records().end()) return;
    Record& r = found->second;
    // Each object member of the record has to be listed here; one left out would never be
    // released.
    for (id* member : {&r.title, &r.subtitle, &r.informativeText, &r.actionButtonTitle, &r.otherButtonTitle,
                       &r.soundName, &r.contentImage, &r.userInfo, &r.deliveryDate, &r.deliveryRepeatInterval,
                       &r.deliveryTimeZone, &r.actualDeliveryDate})
      StoreObject(*member, nullptr);
    // The entry has to go before the memory is freed: the map knows objects by address, and a new
    // notification at the same address would inherit the old record.
    records().erase(found);
  });
  // Stands in for a call to super: the root class's implementation is looked up for the same
  // selector and cast to its real signature before the call.
  IMP root = class_getMethodImplementation(objc::cls<"NSObject">(), s);
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(root))(self, s);
}

template <id Record::*Member>
void textProperty(objc::ClassBuilder& builder, const char* getter, const char* setter) {
  builder.method(getter, objc::implementation(getObject<Member>), "@@:");
  builder.method(setter, objc::implementation(setText<Member>), "v@:@");
}

template <id Record::*Member>
void objectProperty(objc::ClassBuilder& builder, const char* getter, const char* setter) {
  builder.method(getter, objc::implementation(getObject<Member>), "@@:");
  // Without a setter the property is read-only to native callers; the notification center writes
  // such fields directly in the record.
  if (setter != nullptr) builder.method(setter, objc::implementation(setObject<Member>), "v@:@");
}

template <bool Record::*Member>
void flagProperty(objc::ClassBuilder& builder, const char* getter, const char* setter) {
  builder.method(getter, objc::implementation(getFlag<Member>), "C@:");
  if (setter != nullptr) builder.method(setter, objc::implementation(setFlag<Member>), "v@:C");
}

}  // namespace

// The new value is retained before the old one is released, so storing the object already held
// cannot free it in between.
void StoreObject(id& member, id value) {
  objc::send<id, "retain">(value);
  objc::send<void, "release">(member);
  member = value;
}

UserNotificationRecord* UserNotificationRecordOf(id notification) {
  if (notification == nullptr || notificationClass == nullptr) return nullptr;
  auto found = records().find(notification);
  return found == records().end() ? nullptr : &found->second;
}

void installUserNotification() {
  if (notificationClass != nullptr || objc::lookUpClass("NSUserNotification") != nullptr) return;
  objc::ClassBuilder builder("NSUserNotification", "NSObject");
  builder.method("init", objc::implementation(init), "@@:");
  builder.method("dealloc", objc::implementation(dealloc), "v@:");
  textProperty<&Record::title>(builder, "title", "setTitle:");
  textProperty<&Record::subtitle>(builder, "subtitle", "setSubtitle:");
  textProperty<&Record::informativeText>(builder, "informativeText", "setInformativeText:");
  textProperty<&Record::actionButtonTitle>(builder, "actionButtonTitle", "setActionButtonTitle:");
  textProperty<&Record::otherButtonTitle>(builder, "otherButtonTitle", "setOtherButtonTitle:");
  textProperty<&Record::soundName>(builder, "soundName", "setSoundName:");
  objectProperty<&Record::contentImage>(builder, "contentImage", "setContentImage:");
  objectProperty<&Record::userInfo>(builder, "userInfo", "setUserInfo:");
  objectProperty<&Record::deliveryDate>(builder, "deliveryDate", "setDeliveryDate:");
  objectProperty<&Record::deliveryRepeatInterval>(builder, "deliveryRepeatInterval", "setDeliveryRepeatInterval:");
  objectProperty<&Record::deliveryTimeZone>(builder, "deliveryTimeZone", "setDeliveryTimeZone:");
  objectProperty<&Record::actualDeliveryDate>(builder, "actualDeliveryDate", nullptr);
  flagProperty<&Record::hasActionButton>(builder, "hasActionButton", "setHasActionButton:");
  flagProperty<&Record::presented>(builder, "isPresented", nullptr);
  flagProperty<&Record::remote>(builder, "isRemote", "setRemote:");
  builder.method("activationType", objc::implementation(activationType), "q@:");
  notificationClass = builder.registerClass();
}

}  // namespace shims

// NSUserNotification, which GNUstep lacks: a record of a title, a subtitle, an informative text,
// button captions, a sound name, a content image, user information and a delivery schedule,
// answering the selectors of the original class. Texts are copied, objects retained.
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>

namespace shims {

struct UserNotificationRecord {
  id title = nullptr;
  id subtitle = nullptr;
  id informativeText = nullptr;
  id actionButtonTitle = nullptr;
  id otherButtonTitle = nullptr;
  id soundName = nullptr;
  id contentImage = nullptr;
  id userInfo = nullptr;
  id deliveryDate = nullptr;
  id deliveryRepeatInterval = nullptr;
  id deliveryTimeZone = nullptr;
  id actualDeliveryDate = nullptr;
  bool hasActionButton = false;
  bool presented = false;
  bool remote = false;
  std::int64_t activationType = 0;  // 1 the notification was clicked, 2 its action button
};

// Registers the class under its original name; later calls do nothing.
void installUserNotification();
// The record of an NSUserNotification; nullptr for nil and for objects of other classes.
UserNotificationRecord* UserNotificationRecordOf(id notification);
// Replaces an object member, retaining the new value and releasing the old one.
void StoreObject(id& member, id value);

}  // namespace shims

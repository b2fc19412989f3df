// Our native status item class: stores everything a status item answers and tells the back end when
// its picture, tool tip or menu changes.
#pragma once

#include "platform/objc/Message.h"

namespace tray {

class BackEnd;

class StatusItem {
 public:
  // A new item (+1) of `bar`, shown by `backEnd`; both outlive it.
  static id make(id bar, double length, BackEnd& backEnd);
  // The item leaves its back end: it is no longer shown, and its menu tree no longer points at targets.
  static void detach(id item);
  static Class nativeClass();
};

}  // namespace tray

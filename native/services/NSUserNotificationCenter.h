// The system's default user-notification centre. Every wrapper wraps that one centre and, made
// through Create, installs a delegate object of its own on it: the most recently made wrapper
// receives the centre's callbacks as its three events, on the main thread. A callback that finds
// its wrapper gone does nothing (the foreground question is answered false).
#pragma once

#include "native/core/NSObject.h"
#include "native/services/NSUserNotification.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cocoa {

class NSArray;

class NSUserNotificationCenter : public NSObject {
 public:
  using Notification = std::shared_ptr<NSUserNotification>;

  // The default centre, retained; Create also installs the delegate object. Raises
  // durirezuException when the delegate class cannot be made (the first time only).
  template <class Centre = NSUserNotificationCenter>
  static std::shared_ptr<Centre> Create() {
    auto made = std::make_shared<Centre>();
    static_cast<NSUserNotificationCenter&>(*made).SetDelegate();
    return made;
  }
  NSUserNotificationCenter();

  // Each sends its message with the notification's reference (nil for nullptr).
  void DeliverNotification(const Notification& notification);
  void ScheduleNotification(const Notification& notification);
  void RemoveDeliveredNotification(const Notification& notification);
  void RemoveScheduledNotification(const Notification& notification);
  void RemoveAllDeliveredNotifications();

  // Each notification in the centre's order in a wrapper of its own; empty, never nullptr.
  std::vector<Notification> DeliveredNotifications() const;
  std::vector<Notification> ScheduledNotifications() const;
  // The centre's arrays themselves, in a wrapper also around nil.
  std::shared_ptr<NSArray> DeliveredNotificationsArray() const;
  std::shared_ptr<NSArray> ScheduledNotificationsArray() const;

  // Events, each with at most one handler.
  std::function<void(const Notification& notification)> DidActivateNotification;
  std::function<void(const Notification& notification)> DidDeliverNotification;
  // Whether to show a notification while the application is in front; false without a handler.
  std::function<bool(const Notification& notification)> ShouldPresentNotificationInForeground;

 private:
  struct Delegate;  // the run-time delegate class and its callbacks

  static Class DelegateClassID();
  static Class MakeDelegateClass(const std::string& className, const std::string& superclassName);
  void SetDelegate();
  ::id GetDelegate() const;

  void HandleDidActivateNotification(const Notification& notification);
  void HandleDidDeliverNotification(const Notification& notification);
  bool HandleShouldPresentNotification(const Notification& notification);
};

}  // namespace Cocoa

/*
 * Wraps the process's default notification centre and turns its delegate callbacks into three
 * std::function events. SetDelegate creates an object of a class built at run time, installs it on
 * the centre and records in CocoaDelegateMap which wrapper it belongs to. A callback then runs
 * from the static delegate function through dispatch, which finds the wrapper in that map, to a
 * Handle method and on to the user's handler. The centre has a single delegate slot, so installing
 * a new delegate takes the events away from the earlier wrapper. A wrapper constructed without
 * Create can send messages but installs no delegate.
 */
#include "native/services/NSUserNotificationCenter.h"

#include "native/core/ClassNames.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/ObjectMap.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/services/NotificationWrappers.h"
#include "platform/objc/CallbackGuard.h"

namespace Cocoa {

namespace {

using CocoaDelegateMap = ObjectMap<NSUserNotificationCenter>;

::id defaultCentre() {
  // Installs the notification classes, so it must come before the lookup by name below.
  RegisterNotificationWrappers();
  return objc::send<::id, "defaultUserNotificationCenter">(NSClassFromString("NSUserNotificationCenter"));
}

// Wraps each element anew, with `false` so that the wrapper retains it. Two calls give different
// wrappers for the same notification, so compare Id() and not the pointers.
std::vector<NSUserNotificationCenter::Notification> notificationsOf(const NSArray& list) {
  std::vector<NSUserNotificationCenter::Notification> notifications;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(list.Count()); ++i)
    notifications.push_back(std::make_shared<NSUserNotification>(list.Value(i), false));
  return notifications;
}

}  // namespace

// Quiet dispatch: a callback whose wrapper is unknown, gone or of nil answers false and calls nothing.
struct NSUserNotificationCenter::Delegate {
  // Common path of the three callbacks: finds the wrapper for the delegate, wraps the notification
  // and turns the handler's bool into the byte 1 or 0. The body runs inside the callback guard
  // with 0 as its fallback, the same answer as for an unknown wrapper.
  template <class Handle>
  static unsigned char dispatch(::id delegate, ::id notification, Handle&& handle) {
    return objc::guard<unsigned char>(0, [&]() -> unsigned char {
      auto centre = CocoaDelegateMap::Find(delegate);
      if (centre == nullptr || centre->Id() == nullptr) return 0;
      return handle(*centre, std::make_shared<NSUserNotification>(notification, false)) ? 1 : 0;
    });
  }

  // The selector is registered as returning void, so the platform ignores the byte; the lambda
  // returns false only to fit dispatch.
  static unsigned char delegate_DidDeliverNotification(::id delegate, SEL, ::id, ::id notification) {
    return dispatch(delegate, notification, [](NSUserNotificationCenter& centre, const Notification& n) {
      centre.HandleDidDeliverNotification(n);
      return false;
    });
  }

  static unsigned char delegate_DidActivateNotification(::id delegate, SEL, ::id, ::id notification) {
    return dispatch(delegate, notification, [](NSUserNotificationCenter& centre, const Notification& n) {
      centre.HandleDidActivateNotification(n);
      return false;
    });
  }

  // Here the byte counts: 1 asks the platform to show the notification although the application is
  // in front.
  static unsigned char delegate_ShouldPresentNotification(::id delegate, SEL, ::id, ::id notification) {
    return dispatch(delegate, notification, [](NSUserNotificationCenter& centre, const Notification& n) {
      return centre.HandleShouldPresentNotification(n);
    });
  }
};

// `false` retains the centre, which is shared and not the wrapper's own. The delegate cannot be
// installed here, because shared_from_this needs a shared_ptr that already owns the object; Create
// does it afterwards.
NSUserNotificationCenter::NSUserNotificationCenter() : NSObject(defaultCentre(), false) {}

// The encodings must match the C functions: the return type first (v for void, C for unsigned
// char), then @ for self, : for the selector, and @@ for the centre and the notification.
Class NSUserNotificationCenter::MakeDelegateClass(const std::string& className, const std::string& superclassName) {
  // The qualification is needed, as the member of the same name hides the namespace's function.
  return Cocoa::MakeDelegateClass(
      className, superclassName,
      {{"userNotificationCenter:didDeliverNotification:", objc::implementation(Delegate::delegate_DidDeliverNotification),
        "v@:@@"},
       {"userNotificationCenter:didActivateNotification:", objc::implementation(Delegate::delegate_DidActivateNotification),
        "v@:@@"},
       {"userNotificationCenter:shouldPresentNotification:",
        objc::implementation(Delegate::delegate_ShouldPresentNotification), "C@:@@"}});
}

Class NSUserNotificationCenter::DelegateClassID() {
  static bool attempted = false;
  static Class made = nullptr;
  if (attempted) return made;
  // Set before the attempt, so that a failure that raises is not repeated: later calls return the
  // nil class left in `made`.
  attempted = true;
  made = MakeDelegateClass("durirezuNSUserNotificationCenterDelegate", "NSObject");
  return made;
}

void NSUserNotificationCenter::SetDelegate() {
  ::id delegate = Initialize(Allocate(DelegateClassID()));
  // Without a delegate the wrapper still delivers and schedules, but receives no events.
  if (delegate == nullptr) return;
  objc::send<void, "setDelegate:">(Id(), delegate);
  // Needs a wrapper already owned by a shared_ptr, as in Create; otherwise shared_from_this throws
  // std::bad_weak_ptr.
  CocoaDelegateMap::Add(delegate, std::static_pointer_cast<NSUserNotificationCenter>(shared_from_this()));
}

::id NSUserNotificationCenter::GetDelegate() const { return objc::send<::id, "delegate">(Id()); }

void NSUserNotificationCenter::DeliverNotification(const Notification& notification) {
  objc::send<void, "deliverNotification:">(Id(), idOf(notification));
}

void NSUserNotificationCenter::ScheduleNotification(const Notification& notification) {
  objc::send<void, "scheduleNotification:">(Id(), idOf(notification));
}

void NSUserNotificationCenter::RemoveDeliveredNotification(const Notification& notification) {
  objc::send<void, "removeDeliveredNotification:">(Id(), idOf(notification));
}

void NSUserNotificationCenter::RemoveScheduledNotification(const Notification& notification) {
  objc::send<void, "removeScheduledNotification:">(Id(), idOf(notification));
}

// Scheduled notifications stay; those are removed one at a time with RemoveScheduledNotification.
void NSUserNotificationCenter::RemoveAllDeliveredNotifications() {
  objc::send<void, "removeAllDeliveredNotifications">(Id());
}

std::vector<NSUserNotificationCenter::Notification> NSUserNotificationCenter::DeliveredNotifications() const {
  // The array method returns a wrapper even around nil, so the pointer can be dereferenced without
  // a test.
  return notificationsOf(*DeliveredNotificationsArray());
}

std::vector<NSUserNotificationCenter::Notification> NSUserNotificationCenter::ScheduledNotifications() const {
  return notificationsOf(*ScheduledNotificationsArray());
}

std::shared_ptr<NSArray> NSUserNotificationCenter::DeliveredNotificationsArray() const {
  return std::make_shared<NSArray>(objc::send<::id, "deliveredNotifications">(Id()), false);
}

std::shared_ptr<NSArray> NSUserNotificationCenter::ScheduledNotificationsArray() const {
  return std::make_shared<NSArray>(objc::send<::id, "scheduledNotifications">(Id()), false);
}

// Each handler is called through a copy, so that it may replace itself.
void NSUserNotificationCenter::HandleDidActivateNotification(const Notification& notification) {
  if (auto handler = DidActivateNotification) handler(notification);
}

void NSUserNotificationCenter::HandleDidDeliverNotification(const Notification& notification) {
  if (auto handler = DidDeliverNotification) handler(notification);
}

bool NSUserNotificationCenter::HandleShouldPresentNotification(const Notification& notification) {
  auto handler = ShouldPresentNotificationInForeground;
  // Calling an empty std::function would throw std::bad_function_call, hence the test.
  return handler ? handler(notification) : false;
}

}  // namespace Cocoa

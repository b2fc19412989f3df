/*
 * Implements a notification center as a run-time class over one process-wide state. A delivery
 * goes into the delivered list, is sent to the desktop's server through NotificationBus if it is
 * to be shown, and is reported to the delegate; the bus calls back with the server's id, which the
 * shown map turns into the notification again. Scheduled notifications each own a timer that leads
 * to the same delivery. Both lists retain their notifications, while the shown map only borrows
 * them, so its entries have to be removed before the delivered list's reference is released.
 */
#include "platform/shims/UserNotificationCenter.h"

#include "platform/shims/NotificationBus.h"
#include "platform/shims/UserNotification.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

extern "C" {
extern id NSApp;
}

namespace shims {

namespace {

constexpr const char* kApplicationName = "Gullrake";

struct Scheduled {
  id notification;
  std::unique_ptr<RunLoopTimer> timer;
};

struct Centre {
  id object = nullptr;    // the default centre, never released
  id delegate = nullptr;  // not retained
  std::vector<id> delivered;          // retained, oldest first
  std::map<std::uint32_t, id> shown;  // the server's ids of delivered notifications
  std::vector<Scheduled> scheduled;   // retained
};

// Allocated once and never destroyed, so the state is still there for callbacks that run while the
// process exits.
Centre& centre() {
  static Centre* made = new Centre;
  return *made;
}

// Before the application object exists it counts as inactive, so a notification is shown without
// asking the delegate.
bool applicationIsActive() { return NSApp != nullptr && objc::send<BOOL, "isActive">(NSApp) != 0; }

std::string iconPath() {
  std::error_code error;
  const auto icon = System::ResourcesFolder() / "appicon.png";
  // The error_code overload reports trouble with the file as false instead of throwing, and the
  // request then carries an empty icon path.
  return std::filesystem::is_regular_file(icon, error) ? icon.string() : std::string();
}

// Empty parts leave no blank line in the body: subtitle "A" and text "B" give "A", a line break
// and "B", while an empty subtitle gives just "B". The action keys "default" and "action" have to
// match those that activated compares.
NotificationRequest requestOf(const UserNotificationRecord& record) {
  NotificationRequest request;
  request.applicationName = kApplicationName;
  request.icon = iconPath();
  request.summary = objc::text(record.title);
  for (id part : {record.subtitle, record.informativeText}) {
    const std::string text = objc::text(part);
    if (text.empty()) continue;
    if (!request.body.empty()) request.body += "\n";
    request.body += text;
  }
  request.actions.emplace_back("default", "Open");
  if (record.hasActionButton) {
    const std::string caption = objc::text(record.actionButtonTitle);
    request.actions.emplace_back("action", caption.empty() ? "Show" : caption);
  }
  request.soundName = objc::text(record.soundName);
  return request;
}

void tellDelegate(SEL callback, id notification) {
  id delegate = centre().delegate;
  if (objc::responds(delegate, callback)) objc::send<void>(delegate, callback, centre().object, notification);
}

bool delegateWantsItShown(id notification) {
  id delegate = centre().delegate;
  SEL question = objc::sel<"userNotificationCenter:shouldPresentNotification:">();
  // A delegate that does not answer the question means no: while the application is active, the
  // notification is listed as delivered but not sent to the server.
  if (!objc::responds(delegate, question)) return false;
  return objc::send<unsigned char>(delegate, question, centre().object, notification) != 0;
}

// Takes a notification off the delivered list; `close` also closes it on the server.
void forget(id notification, bool close) {
  Centre& c = centre();
  auto found = std::find(c.delivered.begin(), c.delivered.end(), notification);
  if (found == c.delivered.end()) return;
  // Entries are found by notification, since the map is keyed by server id; erase returns the next
  // entry, which keeps the loop's iterator valid.
  for (auto entry = c.shown.begin(); entry != c.shown.end();) {
    if (entry->second != notification) {
      ++entry;
      continue;
    }
    if (close) NotificationBus::Shared().Close(entry->first);
    entry = c.shown.erase(entry);
  }
  c.delivered.erase(found);
  if (UserNotificationRecord* record = UserNotificationRecordOf(notification)) record->presented = false;
  // Released last, because this may be the final reference and the steps above still need the
  // object and its record.
  objc::send<void, "release">(notification);
}

void deliver(id notification) {
  UserNotificationRecord* record = UserNotificationRecordOf(notification);
  if (record == nullptr) return;
  // Delivering again replaces the earlier delivery, so a notification is listed once and its old
  // bubble is closed. This can drop a reference, so the caller has to hold its own, as
  // fireScheduled does.
  forget(notification, true);
  StoreObject(record->actualDeliveryDate, objc::send<id, "date">(objc::cls<"NSDate">()));
  record->activationType = 0;
  centre().delivered.push_back(objc::send<id, "retain">(notification));
  // While the application is in front, the delegate decides whether it is shown at all.
  if (!applicationIsActive() || delegateWantsItShown(notification)) {
    const std::uint32_t shownAs = NotificationBus::Shared().Notify(requestOf(*record));
    // An id of 0 counts as not shown: the notification stays in the delivered list with presented
    // false, and the delegate is still told of the delivery.
    if (shownAs != 0) {
      centre().shown[shownAs] = notification;
      record->presented = true;
    }
  }
  tellDelegate(objc::sel<"userNotificationCenter:didDeliverNotification:">(), notification);
}

void activated(std::uint32_t shownAs, const std::string& action) {
  auto found = centre().shown.find(shownAs);
  if (found == centre().shown.end()) return;
  UserNotificationRecord* record = UserNotificationRecordOf(found->second);
  // Other action keys are ignored and leave the activation type as it was.
  if (record == nullptr || (action != "default" && action != "action")) return;
  record->activationType = action == "default" ? 1 : 2;
  // Held during the call, because the delegate may remove the notification from the center while
  // handling it.
  id notification = objc::send<id, "retain">(found->second);
  tellDelegate(objc::sel<"userNotificationCenter:didActivateNotification:">(), notification);
  objc::send<void, "release">(notification);
}

void closed(std::uint32_t shownAs) {
  auto found = centre().shown.find(shownAs);
  // The server has closed it already, so it is not asked again. An id that forget has erased is no
  // longer found, so a late signal for it does nothing.
  if (found != centre().shown.end()) forget(found->second, false);
}

id listOf(const std::vector<id>& objects) {
  if (objects.empty()) return objc::send<id, "array">(objc::cls<"NSArray">());
  return objc::send<id, "arrayWithObjects:count:">(objc::cls<"NSArray">(), objects.data(),
                                                    static_cast<unsigned long>(objects.size()));
}

std::vector<Scheduled>::iterator scheduledEntry(id notification) {
  auto& list = centre().scheduled;
  return std::find_if(list.begin(), list.end(), [&](const Scheduled& s) { return s.notification == notification; });
}

void unschedule(id notification) {
  auto found = scheduledEntry(notification);
  if (found == centre().scheduled.end()) return;
  // Copied out first, since erasing the entry invalidates the iterator and destroys the timer with
  // it.
  id kept = found->notification;
  centre().scheduled.erase(found);
  objc::send<void, "release">(kept);
}

double secondsUntil(id date) {
  // No date means at once, and so does a past one: a date 30 seconds ago gives -30, raised to 0.
  if (date == nullptr) return 0;
  return std::max(0.0, objc::send<double, "timeIntervalSinceNow">(date));
}

// The next delivery date of a repeating notification; nil when it does not repeat.
id nextDate(const UserNotificationRecord& record) {
  // The interval is added to the stored delivery date, not to the present time, so a late timer
  // does not shift the series: a date of 10:00 repeating hourly and fired at 10:05 gives 11:00.
  if (record.deliveryRepeatInterval == nullptr || record.deliveryDate == nullptr) return nullptr;
  id calendar = objc::send<id, "currentCalendar">(objc::cls<"NSCalendar">());
  id next = objc::send<id, "dateByAddingComponents:toDate:options:">(calendar, record.deliveryRepeatInterval,
                                                                     record.deliveryDate, 0UL);
  // An interval that does not move the date forward would fire for ever.
  if (next == nullptr || objc::send<double, "timeIntervalSinceDate:">(next, record.deliveryDate) <= 0) return nullptr;
  return next;
}

void fireScheduled(id notification) {
  auto found = scheduledEntry(notification);
  UserNotificationRecord* record = UserNotificationRecordOf(notification);
  if (found == centre().scheduled.end() || record == nullptr) return;
  // Taking the entry off the schedule and delivering can each release a reference; this one keeps
  // the notification alive to the end.
  id kept = objc::send<id, "retain">(notification);
  // The schedule is settled before delivery, so a delegate called from deliver sees the next date
  // and can still cancel the repetition.
  if (id next = nextDate(*record)) {
    StoreObject(record->deliveryDate, next);
    found->timer->schedule(secondsUntil(next), false);
  } else {
    unschedule(notification);
  }
  deliver(kept);
  objc::send<void, "release">(kept);
}

void schedule(id notification) {
  UserNotificationRecord* record = UserNotificationRecordOf(notification);
  if (record == nullptr) return;
  // A notification has at most one entry, so scheduling it again replaces its timer.
  unschedule(notification);
  // The timer captures a bare pointer; the reference retained in the same entry keeps it valid as
  // long as the timer exists. The delay is taken now, so a delivery date changed later has no
  // effect on it until the notification is scheduled again.
  auto timer = std::make_unique<RunLoopTimer>([notification] { fireScheduled(notification); });
  timer->schedule(secondsUntil(record->deliveryDate), false);
  centre().scheduled.push_back({objc::send<id, "retain">(notification), std::move(timer)});
}

// The native methods.

id defaultCentre(id self, SEL) {
  Centre& c = centre();
  if (c.object == nullptr) {
    // Here self is the class, as this is a class method. The bus callbacks are set only at this
    // first request, together with the object that the delegate receives as sender.
    c.object = objc::send<id, "new">(self);
    NotificationBus::Shared().ActionInvoked = activated;
    NotificationBus::Shared().Closed = closed;
  }
  return c.object;
}

id delegate(id, SEL) { return centre().delegate; }

void setDelegate(id, SEL, id value) { centre().delegate = value; }

void deliverNotification(id, SEL, id notification) {
  objc::guard([notification] { deliver(notification); });
}

void scheduleNotification(id, SEL, id notification) {
  objc::guard([notification] { schedule(notification); });
}

void removeDeliveredNotification(id, SEL, id notification) {
  objc::guard([notification] { forget(notification, true); });
}

void removeAllDeliveredNotifications(id, SEL) {
  objc::guard([] {
    while (!centre().delivered.empty()) forget(centre().delivered.back(), true);
  });
}

void removeScheduledNotification(id, SEL, id notification) {
  objc::guard([notification] { unschedule(notification); });
}

id deliveredNotifications(id, SEL) { return listOf(centre().delivered); }

id scheduledNotifications(id, SEL) {
  std::vector<id> waiting;
  // The order is that of scheduling, not of delivery dates; a repeating notification keeps its
  // place when its timer is set again.
  for (const Scheduled& s : centre().scheduled) waiting.push_back(s.notification);
  return listOf(waiting);
}

}  // namespace

void installUserNotificationCenter() {
  if (objc::lookUpClass("NSUserNotificationCenter") != nullptr) return;
  Class made = objc::ClassBuilder("NSUserNotificationCenter", "NSObject")
                   .method("delegate", objc::implementation(delegate), "@@:")
                   .method("setDelegate:", objc::implementation(setDelegate), "v@:@")
                   .method("deliverNotification:", objc::implementation(deliverNotification), "v@:@")
                   .method("scheduleNotification:", objc::implementation(scheduleNotification), "v@:@")
                   .method("removeDeliveredNotification:", objc::implementation(removeDeliveredNotification),
                           "v@:@")
                   .method("removeAllDeliveredNotifications", objc::implementation(removeAllDeliveredNotifications),
                           "v@:")
                   .method("removeScheduledNotification:", objc::implementation(removeScheduledNotification),
                           "v@:@")
                   .method("deliveredNotifications", objc::implementation(deliveredNotifications), "@@:")
                   .method("scheduledNotifications", objc::implementation(scheduledNotifications), "@@:")
                   .registerClass();
  // The class of a class object is its metaclass, so adding the method there makes it a class
  // method; the builder's methods above belong to instances.
  class_addMethod(object_getClass(objc::asId(made)), objc::selector("defaultUserNotificationCenter"),
                  objc::implementation(defaultCentre), "@@:");
}

}  // namespace shims

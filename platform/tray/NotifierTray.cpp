/*
 * Sorts status items between the notifier host on the session bus and the X11 tray, with `items_`
 * as the record of who holds what: an item's entry is its NotifierItem, or nullptr while the X11
 * tray has it. Signals from the bus do no placing themselves; they queue work that a zero-delay
 * timer runs, and `placeAll` then compares where items are with where they can be. Changes to an
 * item go to whichever side holds it. Choices and pop-ups asked for by a host come back through
 * the same queue.
 */
#include "platform/tray/NotifierTray.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/framework/bus/SessionBus.h"
#include "platform/objc/Strings.h"
#include "platform/shims/NotificationBus.h"
#include "platform/tray/NotifierItem.h"
#include "platform/tray/SystemTray.h"

#include <utility>

namespace tray {

namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

std::string processName() {
  return objc::text(objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">())));
}

}  // namespace

NotifierTray::NotifierTray(std::unique_ptr<SystemTray> x11, std::unique_ptr<SessionBus> bus)
    : x11_(std::move(x11)), bus_(std::move(bus)), later_(std::make_unique<RunLoopTimer>([this] {
        // The work leaves the queue before it runs, so it may queue more, and a drain nested
        // inside it cannot run it twice.
        while (!pending_.empty()) {
          auto work = std::move(pending_.front());
          pending_.pop_front();
          work();
        }
      })) {
  if (bus_ == nullptr) return;
  // A new owner of the watcher's name knows nothing of earlier registrations, hence `true`: items
  // already on the host register again.
  bus_->watchSignals(std::string("type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',arg0='") +
                         kWatcher + "'",
                     [this](DBusMessage* message) {
                       if (dbus_message_is_signal(message, "org.freedesktop.DBus", "NameOwnerChanged"))
                         later([this] { placeAll(true); });
                     });
  // The watcher is the same here, so items it already has stay untouched and those in the X11 tray
  // get their try.
  bus_->watchSignals(std::string("type='signal',interface='") + kWatcher + "',member='StatusNotifierHostRegistered'",
                     [this](DBusMessage* message) {
                       if (dbus_message_is_signal(message, kWatcher, "StatusNotifierHostRegistered"))
                         later([this] { placeAll(false); });
                     });
}

// Defined here, where the types the header merely declares are complete. Members go in reverse
// order: the timer and its queue first, then the items, before the bus and the X11 tray their
// hooks use.
NotifierTray::~NotifierTray() = default;

void NotifierTray::later(std::function<void()> work) {
  pending_.push_back(std::move(work));
  later_->schedule(0, false);
}

bool NotifierTray::hostReady() {
  if (bus_ == nullptr || !bus_->hasOwner(kWatcher)) return false;
  DBusMessage* call = dbus_message_new_method_call(kWatcher, "/StatusNotifierWatcher",
                                                   "org.freedesktop.DBus.Properties", "Get");
  // Asking must not make the bus start a watcher that is not running.
  dbus_message_set_auto_start(call, FALSE);
  const char* interface = kWatcher;
  const char* property = "IsStatusNotifierHostRegistered";
  dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
  DBusMessage* reply = bus_->call(call);
  if (reply == nullptr) return false;
  DBusMessageIter arguments, variant;
  // libdbus writes a whole `dbus_bool_t`, which is wider than `bool`. It stays FALSE if the reply
  // is not a variant holding a boolean.
  dbus_bool_t registered = FALSE;
  if (dbus_message_iter_init(reply, &arguments) && dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_VARIANT) {
    dbus_message_iter_recurse(&arguments, &variant);
    if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) dbus_message_iter_get_basic(&variant, &registered);
  }
  dbus_message_unref(reply);
  return registered;
}

// nullptr means either an unknown item or one in the X11 tray; `popUp` and `removed` look in
// `items_` to tell these apart.
NotifierItem* NotifierTray::notifier(id item) const {
  auto found = items_.find(item);
  return found == items_.end() ? nullptr : found->second.get();
}

NotifierItem::Hooks NotifierTray::hooksFor(id item) {
  NotifierItem::Hooks hooks;
  hooks.choose = [this](id menuItem) {
    // The menu may be replaced before the queued work runs, so the entry is held until it has been
    // chosen.
    objc::send<id, "retain">(menuItem);
    later([menuItem] {
      BackEnd::choose(menuItem);
      objc::send<void, "release">(menuItem);
    });
  };
  hooks.popUp = [this, item](int x, int y) {
    later([this, item, x, y] {
      // The item is not retained, so it is looked up again before it is sent a message: it may
      // have been removed meanwhile.
      if (items_.count(item)) x11_->popUpAt(objc::send<id, "menu">(item), x, y);
    });
  };
  hooks.foreground = [this] { return x11_->announcedForeground(); };
  return hooks;
}

void NotifierTray::placeAll(bool watcherChanged) {
  const bool ready = hostReady();
  for (auto& [item, shown] : items_) {
    const bool wasOnHost = shown != nullptr;
    // A watcher that took over learns of the item anew.
    if (!ready || (wasOnHost && watcherChanged && !shown->registerItem())) shown.reset();
    // Also the second try for an item whose `registerItem` was just refused. If this one succeeds,
    // `wasOnHost` and the new state agree and the X11 tray hears nothing.
    if (ready && shown == nullptr) shown = NotifierItem::make(item, hooksFor(item));
    if (wasOnHost == (shown != nullptr)) continue;
    if (shown != nullptr) x11_->removed(item);
    else x11_->added(item);
  }
  tellIfNowhere();
}

bool NotifierTray::showsItems() const {
  for (const auto& [item, shown] : items_)
    if (shown != nullptr) return true;
  return x11_->hasHost();
}

void NotifierTray::tellIfNowhere() {
  if (toldNowhere_ || items_.empty() || showsItems()) return;
  // Set before notifying, so the user is told at most once in this object's life.
  toldNowhere_ = true;
  shims::NotificationRequest request;
  request.applicationName = processName();
  request.summary = "No tray found";
  request.body = "Neither a status notifier host nor a system tray is running, so " + processName() +
                 " shows no icon. It keeps running: choose this notification, or start " + processName() +
                 " again, to open its window.";
  request.actions.emplace_back("default", "Open");
  shims::NotificationBus::Shared().Notify(request, [this](const std::string& action) {
    if (action != "default") return;
    later([] {
      if (Application* application = Application::Current()) application->Event_Reopen();
    });
  });
}

void NotifierTray::added(id item) {
  // The entry starts as nullptr, so a missing host and a refused registration both end in the X11
  // tray.
  auto& shown = items_[item];
  if (hostReady()) shown = NotifierItem::make(item, hooksFor(item));
  if (shown == nullptr) x11_->added(item);
  tellIfNowhere();
}

void NotifierTray::imageChanged(id item) {
  if (NotifierItem* shown = notifier(item)) shown->imageChanged();
  else x11_->imageChanged(item);
}

void NotifierTray::toolTipChanged(id item) {
  if (NotifierItem* shown = notifier(item)) shown->toolTipChanged();
  else x11_->toolTipChanged(item);
}

void NotifierTray::menuChanged(id item) {
  if (NotifierItem* shown = notifier(item)) shown->menuChanged();
  else x11_->menuChanged(item);
}

void NotifierTray::popUp(id item, id menu) {
  if (items_.count(item) == 0) return;
  // An item on the host has no X11 icon to open the menu beside, so the pointer's place is used.
  if (notifier(item) == nullptr) x11_->popUp(item, menu);
  else x11_->popUpAtPointer(menu);
}

void NotifierTray::removed(id item) {
  // Read before the erase, which destroys the NotifierItem and the knowledge of who held the item.
  const bool inX11 = items_.count(item) && items_[item] == nullptr;
  items_.erase(item);
  if (inX11) x11_->removed(item);
}

}  // namespace tray

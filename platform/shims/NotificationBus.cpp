/*
 * Shows desktop notifications over the session D-Bus and hands the user's choices back. Notify
 * connects if needed, asks the server what it can do, sends the request and files the handler
 * under the id in the reply. Signals take two steps: noteSignal only queues them in received_, and
 * served later empties the queue and runs the handlers. The bus name in server_ decides whose
 * signals count. Disconnect clears that name, the queue and the filed handlers together.
 */
#include "platform/shims/NotificationBus.h"

#include "platform/framework/bus/BusWriter.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/framework/bus/SessionBus.h"

#include <dbus/dbus.h>

#include <cstring>

namespace shims {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kMatch =
    "type='signal',interface='org.freedesktop.Notifications',path='/org/freedesktop/Notifications'";
constexpr unsigned char kNormalUrgency = 1;

DBusMessage* serverCall(const char* method) {
  DBusMessage* message = dbus_message_new_method_call(kService, kPath, kInterface, method);
  // A server that is not running is not started for us: the call fails at once.
  dbus_message_set_auto_start(message, FALSE);
  return message;
}

// The order and types follow the protocol's signature for Notify, susssasa{sv}i; an argument
// added, dropped or moved here no longer matches it.
void writeArguments(DBusMessage* message, const NotificationRequest& request, const std::string& body) {
  BusWriter(message)
      .string(request.applicationName)
      .uint32(0)  // replaces none
      .string(request.icon)
      .string(request.summary)
      .string(body)
      .array("s",
             [&](BusWriter& actions) {
               // Keys and captions alternate in one flat array, so two actions make four strings.
               for (const auto& [key, caption] : request.actions) actions.string(key).string(caption);
             })
      .array("{sv}",
             [&](BusWriter& hints) {
               hints.entry("urgency", "y", [](BusWriter& v) { v.byte(kNormalUrgency); });
               if (!request.soundName.empty())
                 hints.entry("sound-name", "s", [&](BusWriter& v) { v.string(request.soundName); });
             })
      .int32(-1);  // the server's own time-out
}

// A reply that does not begin with an array counts as having no capability. The loop also stops at
// the end of the list, where libdbus reports an invalid type instead of a string.
bool hasCapability(DBusMessage* reply, const char* wanted) {
  DBusMessageIter arguments;
  DBusMessageIter list;
  if (!dbus_message_iter_init(reply, &arguments) || dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_ARRAY)
    return false;
  dbus_message_iter_recurse(&arguments, &list);
  for (; dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_STRING; dbus_message_iter_next(&list)) {
    const char* capability = nullptr;
    dbus_message_iter_get_basic(&list, &capability);
    if (std::strcmp(capability, wanted) == 0) return true;
  }
  return false;
}

// Copies the name, since libdbus keeps the original inside the message and frees it with it. A
// message without a sender gives "".
std::string senderOf(DBusMessage* message) {
  const char* sender = dbus_message_get_sender(message);
  return sender == nullptr ? std::string() : std::string(sender);
}

}  // namespace

NotificationBus& NotificationBus::Shared() {
  // Never destroyed: the run loop it is watched from outlives every static.
  static NotificationBus* bus = new NotificationBus;
  return *bus;
}

NotificationBus::NotificationBus() : later_(std::make_unique<RunLoopTimer>([this] { retired_.reset(); })) {}

NotificationBus::~NotificationBus() { Disconnect(); }

void NotificationBus::Disconnect() {
  if (bus_ != nullptr) {
    // A connection is not destroyed inside its own call: it goes on the next pass.
    bus_->close();
    // While served is running, this connection's own callback is still on the stack. Moving it to
    // retired_ keeps it alive until the timer fires and leaves bus_ null, so a handler can connect
    // anew at once.
    if (serving_) {
      retired_ = std::move(bus_);
      later_->schedule(0, false);
    }
    bus_.reset();
  }
  server_.clear();
  received_.clear();
  chosen_.clear();
}

// A dropped connection is cleared away before a new one is tried. Each call tries again after a
// failure, but only the first failure is logged, as complained_ is never reset.
bool NotificationBus::connected() {
  if (bus_ != nullptr && !bus_->connected()) Disconnect();
  if (bus_ != nullptr) return true;
  const std::string problem = connect();
  if (problem.empty()) return true;
  if (!complained_) System::DebugLog("Notifications are not shown: " + problem);
  complained_ = true;
  return false;
}

std::string NotificationBus::connect() {
  SessionBus::Problem problem;
  bus_ = SessionBus::open(kCallTimeoutMilliseconds, &problem);
  if (bus_ == nullptr) {
    switch (problem.kind) {
      case SessionBus::Problem::Kind::NoBus: return "there is no session bus";
      case SessionBus::Problem::Kind::WouldLaunch: return "the session bus would be launched";
      case SessionBus::Problem::Kind::NoAnswer: break;
    }
    return "the session bus does not answer";
  }
  // A connection that cannot watch signals is given up, so that a bus_ left in place is one whose
  // signals arrive.
  if (!bus_->watchSignals(kMatch, [this](DBusMessage* message) { noteSignal(message); })) {
    Disconnect();
    return "the session bus does not answer";
  }
  bus_->whenServed([this] { served(); });
  return {};
}

// Asked before every notification, so that a server that took over the name is asked too.
NotificationBus::Server NotificationBus::askServer() {
  DBusMessage* reply = bus_->call(serverCall("GetCapabilities"));
  if (reply == nullptr) return Server::Absent;
  server_ = senderOf(reply);
  const bool markup = hasCapability(reply, "body-markup");
  dbus_message_unref(reply);
  return markup ? Server::ReadsMarkup : Server::ReadsText;
}

std::uint32_t NotificationBus::Notify(const NotificationRequest& request,
                                      std::function<void(const std::string& action)> chosen) {
  if (!connected()) return 0;
  const Server server = askServer();
  if (server == Server::Absent) return 0;
  DBusMessage* message = serverCall("Notify");
  // Only a server that reads markup gets the escaped body; one that reads plain text would show
  // the escapes as they are.
  writeArguments(message, request, server == Server::ReadsMarkup ? EscapeMarkup(request.body) : request.body);
  DBusMessage* reply = bus_->call(message);
  dbus_uint32_t id = 0;
  if (reply == nullptr) return 0;
  server_ = senderOf(reply);
  // A reply of another type than one unsigned integer counts as nothing shown.
  if (!dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) id = 0;
  dbus_message_unref(reply);
  if (id != 0 && chosen) chosen_[id] = std::move(chosen);
  return id;
}

// The handler is forgotten first, even without a connection. The server's closing signal then
// finds no handler of its own and goes to Closed.
void NotificationBus::Close(std::uint32_t id) {
  chosen_.erase(id);
  if (id == 0 || bus_ == nullptr || !bus_->connected()) return;
  DBusMessage* message = serverCall("CloseNotification");
  const dbus_uint32_t closed = id;
  dbus_message_append_args(message, DBUS_TYPE_UINT32, &closed, DBUS_TYPE_INVALID);
  dbus_message_set_no_reply(message, TRUE);
  bus_->send(message);
}

// Only the signals of the server that answered count.
void NotificationBus::noteSignal(DBusMessage* message) {
  // The empty test matters: a signal without a sender would otherwise equal a server_ that is not
  // known yet.
  if (!dbus_message_has_interface(message, kInterface) || senderOf(message) != server_ || server_.empty()) return;
  dbus_uint32_t id = 0;
  const char* action = nullptr;
  dbus_uint32_t reason = 0;
  if (dbus_message_is_signal(message, kInterface, "ActionInvoked") &&
      dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action, DBUS_TYPE_INVALID)) {
    // The action text belongs to the message, so the queue keeps its own copy.
    received_.push_back({id, false, action});
  } else if (dbus_message_is_signal(message, kInterface, "NotificationClosed") &&
             dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_UINT32, &reason,
                                   DBUS_TYPE_INVALID)) {
    received_.push_back({id, true, {}});
  }
}

void NotificationBus::served() {
  serving_ = true;
  std::vector<Signal> signals;
  // Taking the whole queue first lets signals that arrive while handlers run collect in received_
  // without disturbing this loop.
  signals.swap(received_);
  if (!bus_->connected()) Disconnect();
  // The handlers run after the bus is left alone: they may post notifications themselves.
  for (const Signal& signal : signals) {
    // Looked up anew for each signal, because an earlier handler may have added or removed
    // entries.
    auto own = chosen_.find(signal.id);
    if (own == chosen_.end()) {
      if (signal.closed && Closed) Closed(signal.id);
      if (!signal.closed && ActionInvoked) ActionInvoked(signal.id, signal.action);
    } else if (signal.closed) {
      // A closed notification sends no more choices, so its handler goes. Closed is called only
      // for notifications without one.
      chosen_.erase(own);
    } else {
      const auto chosen = own->second;  // it may close the notification itself
      chosen(signal.action);
    }
  }
  serving_ = false;
}

}  // namespace shims

#include "platform/shims/NotificationBus.h"

#include "platform/framework/DebugLog.h"
#include "platform/framework/EncodingFunctions.h"
#include "platform/framework/RunLoopTimer.h"
#include "platform/objc/DescriptorWatcher.h"

#include <dbus/dbus.h>

#include <cstdlib>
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

DBusMessage* busCall(const char* method) {
  return dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      method);
}

// D-Bus carries only valid UTF-8; anything else travels as "".
const char* valid(const std::string& text) {
  return dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
}

void appendString(DBusMessageIter* into, const std::string& text) {
  const char* value = valid(text);
  dbus_message_iter_append_basic(into, DBUS_TYPE_STRING, &value);
}

template <class Append>
void appendHint(DBusMessageIter* hints, const char* name, const char* signature, Append&& append) {
  DBusMessageIter entry;
  DBusMessageIter variant;
  dbus_message_iter_open_container(hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &name);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
  append(&variant);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(hints, &entry);
}

void appendArguments(DBusMessage* message, const NotificationRequest& request, const std::string& body) {
  DBusMessageIter arguments;
  dbus_message_iter_init_append(message, &arguments);
  appendString(&arguments, request.applicationName);
  const dbus_uint32_t replaces = 0;
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
  appendString(&arguments, request.icon);
  appendString(&arguments, request.summary);
  appendString(&arguments, body);

  DBusMessageIter actions;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
  for (const auto& [key, caption] : request.actions) {
    appendString(&actions, key);
    appendString(&actions, caption);
  }
  dbus_message_iter_close_container(&arguments, &actions);

  DBusMessageIter hints;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
  appendHint(&hints, "urgency", "y", [](DBusMessageIter* v) {
    dbus_message_iter_append_basic(v, DBUS_TYPE_BYTE, &kNormalUrgency);
  });
  if (!request.soundName.empty()) {
    appendHint(&hints, "sound-name", "s", [&](DBusMessageIter* v) { appendString(v, request.soundName); });
  }
  dbus_message_iter_close_container(&arguments, &hints);

  const dbus_int32_t serverDefaultTimeout = -1;
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &serverDefaultTimeout);
}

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

std::string senderOf(DBusMessage* message) {
  const char* sender = dbus_message_get_sender(message);
  return sender == nullptr ? std::string() : std::string(sender);
}

}  // namespace

struct NotificationBus::Filter {
  static DBusHandlerResult handle(DBusConnection*, DBusMessage* message, void* data) {
    auto* bus = static_cast<NotificationBus*>(data);
    if (!dbus_message_has_interface(message, kInterface) || senderOf(message) != bus->server_ ||
        bus->server_.empty())
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    dbus_uint32_t id = 0;
    const char* action = nullptr;
    dbus_uint32_t reason = 0;
    if (dbus_message_is_signal(message, kInterface, "ActionInvoked") &&
        dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                              DBUS_TYPE_INVALID)) {
      bus->received_.push_back({id, false, action});
    } else if (dbus_message_is_signal(message, kInterface, "NotificationClosed") &&
               dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_UINT32, &reason,
                                     DBUS_TYPE_INVALID)) {
      bus->received_.push_back({id, true, {}});
    }
    return DBUS_HANDLER_RESULT_HANDLED;
  }
};

NotificationBus& NotificationBus::Shared() {
  // Never destroyed: the run loop it is watched from outlives every static.
  static NotificationBus* bus = new NotificationBus;
  return *bus;
}

NotificationBus::NotificationBus() : later_(std::make_unique<RunLoopTimer>([this] { serve(); })) {}

NotificationBus::~NotificationBus() { Disconnect(); }

void NotificationBus::Disconnect() {
  // The connection's descriptor is unwatched before the connection closes it. A watcher is not
  // destroyed inside its own call: it goes on the next pass.
  if (watcher_) watcher_->Stop();
  if (serving_) {
    retired_ = std::move(watcher_);
    later_->schedule(0, false);
  }
  watcher_.reset();
  if (connection_ != nullptr) {
    dbus_connection_remove_filter(connection_, &Filter::handle, this);
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
    connection_ = nullptr;
  }
  server_.clear();
  received_.clear();
}

bool NotificationBus::connected() {
  if (connection_ != nullptr && !dbus_connection_get_is_connected(connection_)) Disconnect();
  if (connection_ != nullptr) return true;
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  std::string problem;
  if (address == nullptr || *address == '\0') problem = "there is no session bus";
  // An address that would start a bus of its own is not followed.
  else if (std::strstr(address, "autolaunch:") != nullptr) problem = "the session bus would be launched";
  else if (!connect(address)) problem = "the session bus does not answer";
  if (problem.empty()) return true;
  if (!complained_) System::DebugLog("Notifications are not shown: " + problem);
  complained_ = true;
  return false;
}

bool NotificationBus::connect(const std::string& address) {
  DBusError error;
  dbus_error_init(&error);
  connection_ = dbus_connection_open_private(address.c_str(), &error);
  dbus_error_free(&error);
  if (connection_ == nullptr) return false;
  dbus_connection_set_exit_on_disconnect(connection_, FALSE);
  DBusMessage* hello = call(busCall("Hello"));
  DBusMessage* match = nullptr;
  if (hello != nullptr) {
    DBusMessage* addMatch = busCall("AddMatch");
    dbus_message_append_args(addMatch, DBUS_TYPE_STRING, &kMatch, DBUS_TYPE_INVALID);
    match = call(addMatch);
  }
  const bool ready = hello != nullptr && match != nullptr;
  if (hello != nullptr) dbus_message_unref(hello);
  if (match != nullptr) dbus_message_unref(match);
  if (!ready) {
    Disconnect();
    return false;
  }
  dbus_connection_add_filter(connection_, &Filter::handle, this, nullptr);
  int descriptor = -1;
  if (dbus_connection_get_unix_fd(connection_, &descriptor))
    watcher_ = std::make_unique<objc::DescriptorWatcher>(descriptor, [this] { serve(); });
  return true;
}

DBusMessage* NotificationBus::call(DBusMessage* message) {
  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection_, message, kCallTimeoutMilliseconds, &error);
  dbus_message_unref(message);
  dbus_error_free(&error);
  // Signals read while waiting stay queued and the descriptor turns quiet: serve them soon.
  serveLater();
  return reply;
}

// Asked before every notification, so that a server that took over the name is asked too.
NotificationBus::Server NotificationBus::askServer() {
  DBusMessage* reply = call(serverCall("GetCapabilities"));
  if (reply == nullptr) return Server::Absent;
  server_ = senderOf(reply);
  const bool markup = hasCapability(reply, "body-markup");
  dbus_message_unref(reply);
  return markup ? Server::ReadsMarkup : Server::ReadsText;
}

std::uint32_t NotificationBus::Notify(const NotificationRequest& request) {
  if (!connected()) return 0;
  const Server server = askServer();
  if (server == Server::Absent) return 0;
  DBusMessage* message = serverCall("Notify");
  appendArguments(message, request, server == Server::ReadsMarkup ? EscapeMarkup(request.body) : request.body);
  DBusMessage* reply = call(message);
  dbus_uint32_t id = 0;
  if (reply == nullptr) return 0;
  server_ = senderOf(reply);
  if (!dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) id = 0;
  dbus_message_unref(reply);
  return id;
}

void NotificationBus::Close(std::uint32_t id) {
  if (id == 0 || connection_ == nullptr || !dbus_connection_get_is_connected(connection_)) return;
  DBusMessage* message = serverCall("CloseNotification");
  const dbus_uint32_t closed = id;
  dbus_message_append_args(message, DBUS_TYPE_UINT32, &closed, DBUS_TYPE_INVALID);
  dbus_message_set_no_reply(message, TRUE);
  dbus_connection_send(connection_, message, nullptr);
  dbus_message_unref(message);
  dbus_connection_flush(connection_);
}

void NotificationBus::serveLater() {
  if (connection_ == nullptr) return;
  if (!dbus_connection_get_is_connected(connection_) ||
      dbus_connection_get_dispatch_status(connection_) == DBUS_DISPATCH_DATA_REMAINS)
    later_->schedule(0, false);
}

void NotificationBus::serve() {
  retired_.reset();
  if (connection_ == nullptr) return;
  serving_ = true;
  dbus_connection_read_write(connection_, 0);
  while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
  }
  std::vector<Signal> signals;
  signals.swap(received_);
  if (!dbus_connection_get_is_connected(connection_)) Disconnect();
  // The handlers run after the bus is left alone: they may post notifications themselves.
  for (const Signal& signal : signals) {
    if (signal.closed && Closed) Closed(signal.id);
    if (!signal.closed && ActionInvoked) ActionInvoked(signal.id, signal.action);
  }
  serving_ = false;
}

}  // namespace shims

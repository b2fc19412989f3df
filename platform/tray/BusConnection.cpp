/*
 * Runs a private D-Bus connection from the run loop. Incoming data or a zero-delay timer leads to
 * `serve`, which reads and dispatches, and `filter` then hands each message to the handlers kept
 * by path or by match rule. Blocking calls can leave other messages queued inside libdbus, so they
 * end with `serveLater`. Both the filter and the callbacks hold `this`, which fixes the order of
 * teardown.
 */
#include "platform/tray/BusConnection.h"

#include "platform/framework/RunLoopTimer.h"
#include "platform/objc/DescriptorWatcher.h"

#include <cstdlib>
#include <cstring>

namespace tray {

namespace {

// The longest a blocking `call` can hold up the calling thread.
constexpr int kCallTimeoutMilliseconds = 2000;

}  // namespace

DBusMessage* BusConnection::busCall(const char* method) {
  return dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      method);
}

std::unique_ptr<BusConnection> BusConnection::open() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An autolaunch address would make libdbus start a bus of its own, so it counts as no bus, like
  // an unset or empty address.
  if (address == nullptr || *address == '\0' || std::strstr(address, "autolaunch:") != nullptr) return nullptr;
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* connection = dbus_connection_open_private(address, &error);
  dbus_error_free(&error);
  if (connection == nullptr) return nullptr;
  // With exit on disconnect set, libdbus would end the whole process when the bus goes away.
  dbus_connection_set_exit_on_disconnect(connection, FALSE);
  dbus_error_init(&error);
  // Registering sends the Hello that gives the connection its unique name; the bus expects it
  // before other messages.
  const bool registered = dbus_bus_register(connection, &error);
  dbus_error_free(&error);
  if (!registered) {
    // A private connection must be closed before its last reference is dropped.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return nullptr;
  }
  return std::unique_ptr<BusConnection>(new BusConnection(connection));
}

BusConnection::BusConnection(DBusConnection* connection)
    : connection_(connection), later_(std::make_unique<RunLoopTimer>([this] { serve(); })) {
  dbus_connection_add_filter(connection_, &BusConnection::filter, this, nullptr);
  int descriptor = -1;
  if (dbus_connection_get_unix_fd(connection_, &descriptor))
    watcher_ = std::make_unique<objc::DescriptorWatcher>(descriptor, [this] { serve(); });
}

BusConnection::~BusConnection() {
  // The watcher and the timer go first, so that neither can call `serve` on a connection that is
  // being closed. The filter goes next, since it holds `this`.
  watcher_.reset();
  later_.reset();
  dbus_connection_remove_filter(connection_, &BusConnection::filter, this);
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

bool BusConnection::connected() const { return dbus_connection_get_is_connected(connection_); }

std::string BusConnection::uniqueName() const {
  const char* name = dbus_bus_get_unique_name(connection_);
  return name == nullptr ? std::string() : name;
}

void BusConnection::exportObject(const std::string& path, Handler handler) { objects_[path] = std::move(handler); }

// The rule only tells the bus what to deliver: `filter` passes each signal to every handler, so a
// handler must check for itself that the signal is its own. Signals that arrive while AddMatch
// waits are queued, not dispatched, so storing the handler afterwards misses none.
void BusConnection::watchSignals(const std::string& rule, std::function<void(DBusMessage*)> handler) {
  DBusMessage* add = busCall("AddMatch");
  const char* text = rule.c_str();
  dbus_message_append_args(add, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
  if (DBusMessage* reply = call(add)) dbus_message_unref(reply);
  signals_[rule] = std::move(handler);
}

DBusMessage* BusConnection::call(DBusMessage* message) {
  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection_, message, kCallTimeoutMilliseconds, &error);
  dbus_message_unref(message);
  dbus_error_free(&error);
  // What was read while waiting stays queued, and the descriptor turns quiet.
  serveLater();
  return reply;
}

void BusConnection::send(DBusMessage* message) {
  dbus_connection_send(connection_, message, nullptr);
  dbus_message_unref(message);
  // Writes the queue out now, rather than leaving the message until the connection is next served.
  dbus_connection_flush(connection_);
}

bool BusConnection::requestName(const std::string& name) {
  DBusError error;
  dbus_error_init(&error);
  // Without queueing, the name is either ours at once or refused. A failed request gives -1, which
  // matches neither accepted answer, so it reads as false.
  int answer = dbus_bus_request_name(connection_, name.c_str(), DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
  dbus_error_free(&error);
  serveLater();
  return answer == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER || answer == DBUS_REQUEST_NAME_REPLY_ALREADY_OWNER;
}

bool BusConnection::hasOwner(const std::string& name) {
  DBusError error;
  dbus_error_init(&error);
  // An error also reads as no owner.
  const bool owned = dbus_bus_name_has_owner(connection_, name.c_str(), &error);
  dbus_error_free(&error);
  serveLater();
  return owned;
}

DBusHandlerResult BusConnection::filter(DBusConnection*, DBusMessage* message, void* data) {
  auto* self = static_cast<BusConnection*>(data);
  const int type = dbus_message_get_type(message);
  if (type == DBUS_MESSAGE_TYPE_SIGNAL) {
    auto handlers = self->signals_;  // a handler may watch more
    for (auto& [rule, handler] : handlers) handler(message);
    // Signals stay open to other filters; method calls are answered here for good, whatever their
    // path.
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  }
  if (type != DBUS_MESSAGE_TYPE_METHOD_CALL) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  const char* path = dbus_message_get_path(message);
  auto found = path == nullptr ? self->objects_.end() : self->objects_.find(path);
  // An unknown path and a handler that answers nullptr end alike, in an UnknownMethod error, so
  // that a caller is not left waiting for its time-out.
  DBusMessage* reply = found == self->objects_.end() ? nullptr : found->second(message);
  if (reply == nullptr)
    reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, "No such object or method");
  if (dbus_message_get_no_reply(message)) dbus_message_unref(reply);
  else self->send(reply);
  return DBUS_HANDLER_RESULT_HANDLED;
}

void BusConnection::serveLater() {
  if (dbus_connection_get_dispatch_status(connection_) == DBUS_DISPATCH_DATA_REMAINS) later_->schedule(0, false);
}

void BusConnection::serve() {
  // A time-out of 0 takes what is there without blocking the run loop. Each dispatch then handles
  // one message, so three queued messages take three rounds.
  dbus_connection_read_write(connection_, 0);
  while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
  }
}

}  // namespace tray

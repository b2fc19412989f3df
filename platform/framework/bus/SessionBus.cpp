/*
 * Opens a private connection to the session bus and serves it from the run loop. The descriptor
 * watcher and a zero-delay timer both lead to serve(), which reads what has arrived, dispatches it
 * through filter() to the signal and object handlers, then hands finished calls to their
 * callbacks. Blocking calls on an open bus can pull other messages into libdbus's queue, so they
 * end with serveLater(). The methods that send a caller's message take over its reference.
 */
#include "platform/framework/bus/SessionBus.h"

#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/DescriptorWatcher.h"

#include <cstdlib>
#include <cstring>

namespace {

DBusMessage* busCall(const char* method) {
  return dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      method);
}

// Says hello to the bus, waiting at most `timeout`, and keeps the unique name it hands out.
bool registered(DBusConnection* connection, int timeout, DBusError* error) {
  DBusMessage* hello = busCall("Hello");
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, hello, timeout, error);
  dbus_message_unref(hello);
  if (reply == nullptr) return false;
  const char* name = nullptr;
  // `name` points into the reply, which is therefore released only after the name has been set.
  const bool named = dbus_message_get_args(reply, error, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID) &&
                     dbus_bus_set_unique_name(connection, name);
  dbus_message_unref(reply);
  return named;
}

// libdbus wants a private connection closed before its last reference goes.
void closeConnection(DBusConnection* connection) {
  dbus_connection_close(connection);
  dbus_connection_unref(connection);
}

}  // namespace

// Read `problem` only after a null result: its kind is set ahead of each step, so a successful
// open leaves NoAnswer there. A missing or empty address leaves the default kind.
std::unique_ptr<SessionBus> SessionBus::open(int callTimeoutMilliseconds, Problem* problem) {
  Problem unused;
  Problem& why = problem != nullptr ? *problem : unused;
  why = {};
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0') return nullptr;
  // An address that would start a bus of its own is not followed.
  why.kind = Problem::Kind::WouldLaunch;
  if (std::strstr(address, "autolaunch:") != nullptr) return nullptr;
  why.kind = Problem::Kind::NoAnswer;
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* connection = dbus_connection_open_private(address, &error);
  int descriptor = -1;
  if (connection != nullptr) {
    // Keeps libdbus from ending the process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    if (!registered(connection, callTimeoutMilliseconds, &error) ||
        !dbus_connection_get_unix_fd(connection, &descriptor)) {
      closeConnection(connection);
      connection = nullptr;
    }
  }
  // The text is copied before dbus_error_free releases it.
  if (dbus_error_is_set(&error)) why.error = error.message;
  dbus_error_free(&error);
  if (connection == nullptr) return nullptr;
  return std::unique_ptr<SessionBus>(new SessionBus(connection, descriptor, callTimeoutMilliseconds));
}

SessionBus::SessionBus(DBusConnection* connection, int descriptor, int callTimeoutMilliseconds)
    : connection_(connection),
      timeout_(callTimeoutMilliseconds),
      watcher_(std::make_unique<objc::DescriptorWatcher>(descriptor, [this] { serve(); })),
      later_(std::make_unique<RunLoopTimer>([this] { serve(); })) {
  // libdbus holds a bare `this` from here on, so close() removes the filter with the same function
  // and pointer.
  dbus_connection_add_filter(connection_, &SessionBus::filter, this, nullptr);
}

SessionBus::~SessionBus() {
  // Comes first because close() still uses watcher_.
  close();
  watcher_.reset();
  later_.reset();
}

void SessionBus::close() {
  // The descriptor is unwatched before the connection closes it.
  watcher_->Stop();
  // Calls still waiting end here without their callbacks being run.
  for (auto& [pending, answered] : pending_) {
    dbus_pending_call_cancel(pending);
    dbus_pending_call_unref(pending);
  }
  pending_.clear();
  if (connection_ == nullptr) return;
  dbus_connection_remove_filter(connection_, &SessionBus::filter, this);
  closeConnection(connection_);
  connection_ = nullptr;
}

bool SessionBus::connected() const { return dbus_connection_get_is_connected(connection_); }

std::string SessionBus::uniqueName() const {
  const char* name = dbus_bus_get_unique_name(connection_);
  return name == nullptr ? std::string() : name;
}

// A second handler for the same path replaces the first.
void SessionBus::exportObject(const std::string& path, Handler handler) { objects_[path] = std::move(handler); }

bool SessionBus::watchSignals(const std::string& rule, std::function<void(DBusMessage*)> handler) {
  DBusMessage* add = busCall("AddMatch");
  const char* text = rule.c_str();
  dbus_message_append_args(add, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
  DBusMessage* reply = call(add);
  // Signals read during the blocking call stay queued until serve() dispatches them, so the
  // handler is in place in time.
  signals_[rule] = std::move(handler);
  if (reply == nullptr) return false;
  dbus_message_unref(reply);
  return true;
}

void SessionBus::whenServed(std::function<void()> served) { served_ = std::move(served); }

// Returns a reply the caller must unref, or null after a timeout, an error reply or a lost
// connection.
DBusMessage* SessionBus::call(DBusMessage* message) {
  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection_, message, timeout_, &error);
  dbus_message_unref(message);
  dbus_error_free(&error);
  // What was read while waiting stays queued, and the descriptor turns quiet: it is served soon.
  serveLater();
  return reply;
}

bool SessionBus::callLater(DBusMessage* message, std::function<void(DBusMessage* reply)> answered) {
  DBusPendingCall* pending = nullptr;
  // On a lost connection libdbus can report success without giving a pending call, so both are
  // tested. When this fails, `answered` is dropped and will not run.
  const bool sent = dbus_connection_send_with_reply(connection_, message, &pending, timeout_) && pending != nullptr;
  dbus_message_unref(message);
  if (!sent) return false;
  pending_.emplace_back(pending, std::move(answered));
  // Writes the call out now; otherwise it could sit in the outgoing queue until the next serve().
  dbus_connection_flush(connection_);
  return true;
}

void SessionBus::send(DBusMessage* message) {
  dbus_connection_send(connection_, message, nullptr);
  dbus_message_unref(message);
  dbus_connection_flush(connection_);
}

bool SessionBus::requestName(const std::string& name) {
  DBusError error;
  dbus_error_init(&error);
  // Without queueing, a name held by another connection is refused at once; that and an error (-1)
  // both give false.
  int answer = dbus_bus_request_name(connection_, name.c_str(), DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
  dbus_error_free(&error);
  serveLater();
  return answer == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER || answer == DBUS_REQUEST_NAME_REPLY_ALREADY_OWNER;
}

bool SessionBus::hasOwner(const std::string& name) {
  DBusError error;
  dbus_error_init(&error);
  // A failed query also reads as not owned.
  const bool owned = dbus_bus_name_has_owner(connection_, name.c_str(), &error);
  dbus_error_free(&error);
  serveLater();
  return owned;
}

DBusHandlerResult SessionBus::filter(DBusConnection*, DBusMessage* message, void* data) {
  return objc::guard(DBUS_HANDLER_RESULT_NOT_YET_HANDLED, [&] {
    auto* self = static_cast<SessionBus*>(data);
    const int type = dbus_message_get_type(message);
    if (type == DBUS_MESSAGE_TYPE_SIGNAL) {
      auto handlers = self->signals_;  // a handler may watch more
      // Every handler gets every signal, whatever its rule, so a handler has to check the message
      // itself.
      for (auto& [rule, handler] : handlers) handler(message);
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    }
    if (type != DBUS_MESSAGE_TYPE_METHOD_CALL) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    const char* path = dbus_message_get_path(message);
    auto found = path == nullptr ? self->objects_.end() : self->objects_.find(path);
    // The handler gives up its reference to the reply it returns; null, like an unknown path, is
    // answered with an error.
    DBusMessage* reply = found == self->objects_.end() ? nullptr : found->second(message);
    if (reply == nullptr)
      reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, "No such object or method");
    if (dbus_message_get_no_reply(message)) dbus_message_unref(reply);
    else self->send(reply);
    // Stops libdbus from answering the call a second time with an error of its own.
    return DBUS_HANDLER_RESULT_HANDLED;
  });
}

void SessionBus::serveLater() {
  // A lost connection is scheduled too, so that serve() gets to stop the watcher.
  if (!connected() || dbus_connection_get_dispatch_status(connection_) == DBUS_DISPATCH_DATA_REMAINS)
    later_->schedule(0, false);
}

bool SessionBus::takeReplies() {
  bool took = false;
  // Goes by index and asks for the size each round, since a callback may add calls or close the
  // bus, which empties the list.
  for (std::size_t i = 0; i < pending_.size();) {
    if (!dbus_pending_call_get_completed(pending_[i].first)) {
      ++i;
      continue;
    }
    // The entry leaves the list before its callback runs, so a nested pass cannot answer it twice.
    auto [pending, answered] = std::move(pending_[i]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    DBusMessage* reply = dbus_pending_call_steal_reply(pending);
    dbus_pending_call_unref(pending);
    answered(reply);
    if (reply != nullptr) dbus_message_unref(reply);
    took = true;
  }
  return took;
}

void SessionBus::serve() {
  if (connection_ == nullptr) return;
  // The zero timeout takes what is there without holding up the run loop.
  dbus_connection_read_write(connection_, 0);
  // A pass that finds nothing (a timer's after the watcher's, a wake-up with nothing new) runs no hook.
  bool handled = false;
  // The queue is drained completely: messages already read would not make the descriptor ready
  // again.
  while (dbus_connection_get_dispatch_status(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
    dbus_connection_dispatch(connection_);
    handled = true;
  }
  // takeReplies() stands first so that `||` cannot skip it, and after the loop because dispatching
  // a reply is what completes its pending call.
  handled = takeReplies() || handled;
  // A lost connection has closed its descriptor, which would read as ready without end: the run
  // loop watches it no more.
  if (!connected()) watcher_->Stop();
  // Runs once per pass, after the handlers and callbacks, however many messages there were.
  if (handled && served_ && connection_ != nullptr) served_();
}

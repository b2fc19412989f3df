/*
 * Keeps one private D-Bus connection and uses it for blocking calls and for signals. Available
 * connects when needed and learns the daemon's unique name, which the filter needs before it
 * accepts a signal. While libdbus dispatches, the filter only queues signals in received_; serve
 * then gives them to the listeners by object path. Disconnect sets the connection and its watcher
 * aside, and the timer closes them on a later pass, when no watcher call is on the stack.
 */
#include "platform/services/AvahiBus.h"

#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/objc/DescriptorWatcher.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>

namespace services {

namespace {

constexpr const char* daemonName = "org.freedesktop.Avahi";
constexpr const char* standardAddress = "unix:path=/run/dbus/system_bus_socket";

DBusMessage* busCall(const char* method) {
  return dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method);
}

// Numbers are first narrowed to a variable of the exact wire type, because libdbus reads just that
// many bytes through the pointer it is given. A value of another type code adds nothing to the
// message.
void append(DBusMessageIter* into, const BusValue& value) {
  if (value.type == DBUS_TYPE_ARRAY) {
    DBusMessageIter list;
    // The element type is written even when the list has no entries, so the argument keeps the
    // signature "aay".
    dbus_message_iter_open_container(into, DBUS_TYPE_ARRAY, "ay", &list);
    for (const std::string& bytes : value.byteArrays) {
      DBusMessageIter item;
      dbus_message_iter_open_container(&list, DBUS_TYPE_ARRAY, "y", &item);
      const char* data = bytes.data();
      dbus_message_iter_append_fixed_array(&item, DBUS_TYPE_BYTE, &data, static_cast<int>(bytes.size()));
      dbus_message_iter_close_container(&list, &item);
    }
    dbus_message_iter_close_container(into, &list);
  } else if (value.type == DBUS_TYPE_STRING || value.type == DBUS_TYPE_OBJECT_PATH) {
    // libdbus demands valid UTF-8 in a string, so other text is replaced before it gets there.
    const char* text = dbus_validate_utf8(value.text.c_str(), nullptr) ? value.text.c_str() : "";
    dbus_message_iter_append_basic(into, value.type, &text);
  } else if (value.type == DBUS_TYPE_INT32) {
    const dbus_int32_t number = static_cast<dbus_int32_t>(value.number);
    dbus_message_iter_append_basic(into, value.type, &number);
  } else if (value.type == DBUS_TYPE_UINT32) {
    const dbus_uint32_t number = static_cast<dbus_uint32_t>(value.number);
    dbus_message_iter_append_basic(into, value.type, &number);
  } else if (value.type == DBUS_TYPE_UINT16) {
    const dbus_uint16_t number = static_cast<dbus_uint16_t>(value.number);
    dbus_message_iter_append_basic(into, value.type, &number);
  }
}

// A type that is not handled still yields a value with its type code, so the arguments after it
// keep their index.
BusValue read(DBusMessageIter* at) {
  BusValue value{dbus_message_iter_get_arg_type(at), 0, {}, {}};
  switch (value.type) {
    case DBUS_TYPE_STRING:
    case DBUS_TYPE_OBJECT_PATH: {
      const char* text = nullptr;
      dbus_message_iter_get_basic(at, &text);
      value.text = text == nullptr ? "" : text;
      break;
    }
    case DBUS_TYPE_INT32: {
      dbus_int32_t n = 0;
      dbus_message_iter_get_basic(at, &n);
      value.number = n;
      break;
    }
    case DBUS_TYPE_UINT32: {
      dbus_uint32_t n = 0;
      dbus_message_iter_get_basic(at, &n);
      value.number = n;
      break;
    }
    case DBUS_TYPE_UINT16: {
      dbus_uint16_t n = 0;
      dbus_message_iter_get_basic(at, &n);
      value.number = n;
      break;
    }
    case DBUS_TYPE_BOOLEAN: {
      dbus_bool_t b = FALSE;
      dbus_message_iter_get_basic(at, &b);
      value.number = b ? 1 : 0;
      break;
    }
    case DBUS_TYPE_ARRAY: {
      DBusMessageIter list;
      dbus_message_iter_recurse(at, &list);
      // Stops at the first element that is not itself an array, so an array of strings gives an
      // empty list.
      for (; dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_ARRAY; dbus_message_iter_next(&list)) {
        DBusMessageIter item;
        dbus_message_iter_recurse(&list, &item);
        const char* bytes = nullptr;
        int length = 0;
        // The pointer stays null for an inner array without bytes. An entry is added all the same,
        // which keeps the later ones in place.
        if (dbus_message_iter_get_arg_type(&item) == DBUS_TYPE_BYTE)
          dbus_message_iter_get_fixed_array(&item, &bytes, &length);
        value.byteArrays.emplace_back(bytes == nullptr ? "" : std::string(bytes, static_cast<std::size_t>(length)));
      }
      break;
    }
    default: break;
  }
  return value;
}

std::string busAddress() {
  const char* named = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
  return named != nullptr && *named != '\0' ? named : standardAddress;
}

std::vector<BusValue> argumentsOf(DBusMessage* message) {
  std::vector<BusValue> values;
  DBusMessageIter at;
  // A message without arguments ends here, since the loop below reads one value before it tests
  // for more.
  if (!dbus_message_iter_init(message, &at)) return values;
  do values.push_back(read(&at));
  while (dbus_message_iter_next(&at));
  return values;
}

}  // namespace

BusValue Int32(std::int32_t value) { return {DBUS_TYPE_INT32, value, {}, {}}; }
BusValue UInt32(std::uint32_t value) { return {DBUS_TYPE_UINT32, value, {}, {}}; }
BusValue UInt16(std::uint16_t value) { return {DBUS_TYPE_UINT16, value, {}, {}}; }
BusValue Text(const std::string& value) { return {DBUS_TYPE_STRING, 0, value, {}}; }
BusValue ByteArrays(const std::vector<std::string>& value) { return {DBUS_TYPE_ARRAY, 0, {}, value}; }

// Nested in the class so that the C callback can reach its private members through `data`.
struct AvahiBus::Filter {
  static DBusHandlerResult handle(DBusConnection*, DBusMessage* message, void* data) {
    auto* bus = static_cast<AvahiBus*>(data);
    const char* sender = dbus_message_get_sender(message);
    // The bus stamps signals with the sender's unique name, so the comparison is with the owner
    // found by Available and not with daemonName. Other messages are left to libdbus.
    if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_SIGNAL || sender == nullptr || bus->daemon_ != sender)
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    const char* path = dbus_message_get_path(message);
    const char* member = dbus_message_get_member(message);
    // Queued and not handled here, because a handler may make a call or drop the connection while
    // libdbus is still dispatching.
    bus->received_.push_back({path == nullptr ? "" : path, member == nullptr ? "" : member, argumentsOf(message)});
    return DBUS_HANDLER_RESULT_HANDLED;
  }
};

AvahiBus& AvahiBus::Shared() {
  // Never destroyed: the run loop it is watched from outlives every static.
  static AvahiBus* bus = new AvahiBus;
  return *bus;
}

// Retired watchers go only from the timer, never from a watcher's own call.
AvahiBus::AvahiBus()
    : later_(std::make_unique<RunLoopTimer>([this] {
        closeRetired();
        serve();
      })) {}

// Disconnect only sets things aside for the timer, and the timer goes with this object, so the
// closing is done directly.
AvahiBus::~AvahiBus() {
  Disconnect();
  closeRetired();
}

// The watcher may be what called: it goes on the timer's next pass. Watchers are removed by
// descriptor, so the connection stays open until then and a new one cannot take its descriptor
// (unless libdbus closed it already: see watchDescriptor).
void AvahiBus::Disconnect() {
  if (connection_ != nullptr) {
    dbus_connection_remove_filter(connection_, &Filter::handle, this);
    // The key is free here: watchDescriptor takes a retired watcher out again when a new
    // connection gets the same descriptor.
    if (watcher_ != nullptr) retired_.emplace(watched_, std::move(watcher_));
    retiredConnections_.push_back(connection_);
    connection_ = nullptr;
    later_->schedule(0, false);
  }
  // The daemon's objects belong to the connection.
  listeners_.clear();
  daemon_.clear();
}

bool AvahiBus::connect() {
  const std::string address = busAddress();
  // Such an address would have libdbus start a bus of its own.
  if (address.find("autolaunch:") != std::string::npos) return false;
  DBusError error;
  dbus_error_init(&error);
  address_ = address;
  // A private connection is not shared with other users of libdbus in the process, so this class
  // may close it.
  connection_ = dbus_connection_open_private(address.c_str(), &error);
  dbus_error_free(&error);
  if (connection_ == nullptr) return false;
  // With this setting on, libdbus would end the process when the bus goes away.
  dbus_connection_set_exit_on_disconnect(connection_, FALSE);
  dbus_connection_add_filter(connection_, &Filter::handle, this, nullptr);
  const std::string match = std::string("type='signal',sender='") + daemonName + "'";
  // The bus expects Hello as the first message on a connection opened by address. Both calls go
  // through Call, so connection_ must be set by now. Without the match rule the bus would not pass
  // on the daemon's broadcast signals.
  if (!Call("/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {}) ||
      !Call("/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch", {Text(match)})) {
    Disconnect();
    return false;
  }
  int descriptor = -1;
  // Without a descriptor there is no watcher, and queued signals are then served after calls
  // through serveLater.
  if (dbus_connection_get_unix_fd(connection_, &descriptor)) watchDescriptor(descriptor);
  return true;
}

bool AvahiBus::Available() {
  // A bus that went away is noticed by reading from it; one at another address is left.
  if (connection_ != nullptr) dbus_connection_read_write(connection_, 0);
  // Disconnecting first lets the next line open a new connection in the same call. Listeners of
  // the old connection are gone afterwards and must be added again.
  if (connection_ != nullptr && (!dbus_connection_get_is_connected(connection_) || address_ != busAddress()))
    Disconnect();
  if (connection_ == nullptr && !connect()) return false;
  // Asked each time, so a daemon that restarted under a new unique name is recognised by the
  // filter from here on.
  auto owner = Call("/org/freedesktop/DBus", "org.freedesktop.DBus", "GetNameOwner", {Text(daemonName)});
  daemon_ = owner && !owner->empty() ? owner->front().text : "";
  return !daemon_.empty();
}

std::optional<std::vector<BusValue>> AvahiBus::Call(const std::string& path, const std::string& interface,
                                                    const std::string& method, const std::vector<BusValue>& arguments) {
  if (connection_ == nullptr) return std::nullopt;
  // Calls to the bus itself use a fixed path and destination from busCall, so `path` has no effect
  // on them.
  const bool toBus = interface == "org.freedesktop.DBus";
  DBusMessage* message = toBus ? busCall(method.c_str())
                               : dbus_message_new_method_call(daemonName, path.c_str(), interface.c_str(), method.c_str());
  // Keeps the bus from starting the daemon just because a message is addressed to it.
  dbus_message_set_auto_start(message, FALSE);
  DBusMessageIter into;
  dbus_message_iter_init_append(message, &into);
  for (const BusValue& argument : arguments) append(&into, argument);
  DBusError error;
  dbus_error_init(&error);
  // An error reply and a timeout both come back as a null reply, so the error text is freed
  // unread.
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection_, message, kAvahiCallMilliseconds, &error);
  dbus_message_unref(message);
  dbus_error_free(&error);
  // Signals read while waiting stay queued and the descriptor turns quiet: serve them soon.
  serveLater();
  if (reply == nullptr) return std::nullopt;
  std::vector<BusValue> values = argumentsOf(reply);
  dbus_message_unref(reply);
  return values;
}

void AvahiBus::Listen(const std::string& path, id owner, SignalHandler handler) {
  // A path has one listener: a second call replaces the first, whoever owned it. `owner` is kept
  // as a plain pointer for comparison and is not retained.
  listeners_[path] = {owner, std::move(handler)};
}

bool AvahiBus::Forget(const std::string& path, id owner) {
  auto listener = listeners_.find(path);
  // The owner is compared so that an object whose listener was replaced cannot remove its
  // successor's.
  if (listener == listeners_.end() || listener->second.owner != owner) return false;
  listeners_.erase(listener);
  return true;
}

void AvahiBus::serveLater() {
  if (connection_ != nullptr) later_->schedule(0, false);
}

// libdbus closes the socket of a connection that it finds broken, so a new connection can get
// the descriptor that a retired watcher still watches: that watcher serves the new one.
void AvahiBus::watchDescriptor(int descriptor) {
  watched_ = descriptor;
  auto retired = retired_.find(descriptor);
  if (retired == retired_.end()) {
    watcher_ = std::make_unique<objc::DescriptorWatcher>(descriptor, [this] { serve(); });
    return;
  }
  // The old watcher's function calls serve on this same object, which reads connection_ afresh and
  // so finds the new connection.
  watcher_ = std::move(retired->second);
  retired_.erase(retired);
}

void AvahiBus::closeRetired() {
  // Watchers go before the connections, because closing a connection frees its descriptor number
  // for reuse. A private connection must be closed before its last reference is dropped.
  retired_.clear();
  for (DBusConnection* connection : retiredConnections_) {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
  }
  retiredConnections_.clear();
}

void AvahiBus::serve() {
  if (connection_ == nullptr) return;
  dbus_connection_read_write(connection_, 0);
  // Each round hands one message to the filter, until none is left or libdbus runs short of
  // memory.
  while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
  }
  std::vector<Received> signals;
  // Signals queued while the handlers run land in the emptied member and do not disturb the loop
  // below.
  signals.swap(received_);
  // Handlers run after the bus is left alone: they may call the daemon themselves.
  for (const Received& signal : signals) {
    // Looked up anew for each signal, since an earlier handler may have called Forget or
    // Disconnect.
    auto listener = listeners_.find(signal.path);
    if (listener == listeners_.end()) continue;
    // Copied because the handler may remove its own listener, which would destroy the function
    // while it runs.
    SignalHandler handler = listener->second.handler;
    handler(signal.member, signal.arguments);
  }
  // Tested last, so signals read before the bus went away still reach their listeners.
  if (connection_ != nullptr && !dbus_connection_get_is_connected(connection_)) Disconnect();
}

}  // namespace services

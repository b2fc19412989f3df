/*
 * Talks to the session bus from the same thread that runs the test's application, so no wait may
 * block: each one turns poll, which serves the run loop, reads the socket and dispatches. Method
 * calls go through call, whose reply is copied by readValue into BusValue trees that outlive the
 * message. Signals take another way: dispatching hands them to noteSignal, which adds their names
 * to the received list. Failed calls are recorded as test failures and return empty values instead
 * of throwing.
 */
#include <gtest/gtest.h>

#include "tests/platform/tray/BusClient.h"

#include <chrono>
#include <cstdlib>

namespace tray_test {

// The first matching two-part entry wins. The pointer points into this value, so it lasts only
// while the value lives and its items stay unchanged.
const BusValue* BusValue::member(const std::string& name) const {
  for (const BusValue& entry : items)
    if (entry.items.size() == 2 && entry.items[0].text == name) return &entry.items[1];
  return nullptr;
}

// Reads the value under the iterator without moving it on; the caller steps to the next one.
// Nested variants unwrap through the recursion.
BusValue readValue(DBusMessageIter* iter) {
  BusValue value;
  value.type = dbus_message_iter_get_arg_type(iter);
  if (value.type == DBUS_TYPE_VARIANT) {
    DBusMessageIter inner;
    dbus_message_iter_recurse(iter, &inner);
    return readValue(&inner);
  }
  if (value.type == DBUS_TYPE_ARRAY && dbus_message_iter_get_element_type(iter) == DBUS_TYPE_BYTE) {
    DBusMessageIter inner;
    dbus_message_iter_recurse(iter, &inner);
    const unsigned char* data = nullptr;
    int count = 0;
    dbus_message_iter_get_fixed_array(&inner, &data, &count);
    value.bytes.assign(data, data + count);
    return value;
  }
  // Dict entries are containers too, so an a{sv} with one key becomes one item that itself has two
  // items, as member expects. An empty array ends the loop at once and leaves items empty.
  if (dbus_type_is_container(value.type)) {
    DBusMessageIter inner;
    dbus_message_iter_recurse(iter, &inner);
    for (; dbus_message_iter_get_arg_type(&inner) != DBUS_TYPE_INVALID; dbus_message_iter_next(&inner))
      value.items.push_back(readValue(&inner));
    return value;
  }
  DBusBasicValue basic{};
  dbus_message_iter_get_basic(iter, &basic);
  switch (value.type) {
    case DBUS_TYPE_STRING:
    case DBUS_TYPE_OBJECT_PATH:
    case DBUS_TYPE_SIGNATURE: value.text = basic.str; break;
    case DBUS_TYPE_BOOLEAN: value.text = basic.bool_val ? "true" : "false"; break;
    case DBUS_TYPE_INT32: value.text = std::to_string(basic.i32); break;
    case DBUS_TYPE_UINT32: value.text = std::to_string(basic.u32); break;
    case DBUS_TYPE_BYTE: value.text = std::to_string(basic.byt); break;
    default: value.text = "?"; break;
  }
  return value;
}

BusClient::BusClient(std::function<void()> serve) : serve_(std::move(serve)) {
  DBusError error;
  dbus_error_init(&error);
  // A private connection is not shared with other users of libdbus in the process, so the
  // destructor may, and must, close it.
  connection_ = dbus_connection_open_private(std::getenv("DBUS_SESSION_BUS_ADDRESS"), &error);
  if (connection_ != nullptr) dbus_bus_register(connection_, &error);
  EXPECT_FALSE(dbus_error_is_set(&error)) << error.message;
  dbus_error_free(&error);
  dbus_connection_set_exit_on_disconnect(connection_, FALSE);
  dbus_connection_add_filter(connection_, &BusClient::noteSignal, this, nullptr);
}

BusClient::~BusClient() {
  // The filter holds this object's address, so it goes before the connection is closed and the
  // last reference dropped.
  dbus_connection_remove_filter(connection_, &BusClient::noteSignal, this);
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

DBusHandlerResult BusClient::noteSignal(DBusConnection*, DBusMessage* message, void* data) {
  if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_SIGNAL)
    static_cast<BusClient*>(data)->received.push_back(dbus_message_get_member(message));
  // Leaving the message unhandled lets libdbus pass it on to its other handlers.
  return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

void BusClient::poll() {
  serve_();
  // A timeout of 0 takes only what is ready, so the pause in a waiting loop comes from serve_.
  // Dispatching then runs the filter.
  dbus_connection_read_write(connection_, 0);
  while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
  }
}

std::vector<BusValue> BusClient::call(const std::string& destination, const std::string& path,
                                      const std::string& interface, const std::string& method, const Fill& fill) {
  DBusMessage* message =
      dbus_message_new_method_call(destination.c_str(), path.c_str(), interface.c_str(), method.c_str());
  // A call to a name without an owner gets an error reply instead of starting a service.
  dbus_message_set_auto_start(message, FALSE);
  if (fill) fill(message);
  DBusPendingCall* pending = nullptr;
  dbus_connection_send_with_reply(connection_, message, &pending, 10000);
  dbus_message_unref(message);
  std::vector<BusValue> values;
  if (pending == nullptr) {
    ADD_FAILURE() << method << " was not sent";
    return values;
  }
  // Blocking on the pending call would keep an item in this process from answering. This deadline
  // ends the wait even if the pending call never completes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!dbus_pending_call_get_completed(pending) && std::chrono::steady_clock::now() < deadline) poll();
  if (!dbus_pending_call_get_completed(pending)) {
    dbus_pending_call_cancel(pending);
    dbus_pending_call_unref(pending);
    ADD_FAILURE() << method << " on " << path << " had no answer";
    return values;
  }
  // Stealing passes ownership of the reply here, hence the separate unref of both objects.
  DBusMessage* reply = dbus_pending_call_steal_reply(pending);
  dbus_pending_call_unref(pending);
  if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR) {
    ADD_FAILURE() << method << " on " << path << " answered " << dbus_message_get_error_name(reply);
  } else {
    DBusMessageIter iter;
    // A reply without arguments fails this check and gives an empty list, with no failure
    // recorded.
    if (dbus_message_iter_init(reply, &iter))
      for (; dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_INVALID; dbus_message_iter_next(&iter))
        values.push_back(readValue(&iter));
  }
  dbus_message_unref(reply);
  return values;
}

BusValue BusClient::property(const std::string& destination, const std::string& path, const std::string& interface,
                             const std::string& name) {
  auto values = call(destination, path, "org.freedesktop.DBus.Properties", "Get", [&](DBusMessage* m) {
    // libdbus wants the address of a char pointer for a string argument, so each needs a named
    // variable.
    const char* i = interface.c_str();
    const char* n = name.c_str();
    dbus_message_append_args(m, DBUS_TYPE_STRING, &i, DBUS_TYPE_STRING, &n, DBUS_TYPE_INVALID);
  });
  // After a failed call the value has type DBUS_TYPE_INVALID and empty text, which callers can
  // compare without a check.
  return values.empty() ? BusValue{} : values.front();
}

std::vector<std::string> BusClient::registeredItems() {
  std::vector<std::string> names;
  for (const BusValue& v : property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                    "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")
                               .items)
    if (!v.text.empty()) names.push_back(v.text);
  return names;
}

// Ownership is asked first because a property call to an absent watcher would record a test
// failure, while callers poll this before the panel is up.
bool BusClient::hostRegistered() {
  DBusError error;
  dbus_error_init(&error);
  const bool owned = dbus_bus_name_has_owner(connection_, "org.kde.StatusNotifierWatcher", &error);
  dbus_error_free(&error);
  return owned && property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                           "IsStatusNotifierHostRegistered")
                          .text == "true";
}

void BusClient::listen(const std::string& interface) {
  // Without an error argument libdbus does not wait for the bus's answer; the flush sends the rule
  // before later calls. Names already in received are kept.
  dbus_bus_add_match(connection_, ("type='signal',interface='" + interface + "'").c_str(), nullptr);
  dbus_connection_flush(connection_);
}

}  // namespace tray_test

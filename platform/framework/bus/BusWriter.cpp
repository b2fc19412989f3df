/*
 * Builds a message's arguments in place: a call appends one value at the writer's iterator and
 * returns the writer, so the order of calls is the order of the arguments. Containers nest by
 * opening an inner writer on the parent's iterator, running the callback on it and closing it
 * again. Until the callback returns, only the inner writer may be appended to.
 */
#include "platform/framework/bus/BusWriter.h"

BusWriter::BusWriter(DBusMessage* message) { dbus_message_iter_init_append(message, &iter_); }

BusWriter::BusWriter(DBusMessageIter* parent, int type, const char* signature) {
  dbus_message_iter_open_container(parent, type, signature, &iter_);
}

BusWriter& BusWriter::string(const std::string& text) {
  const char* value = dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
  dbus_message_iter_append_basic(&iter_, DBUS_TYPE_STRING, &value);
  return *this;
}

// The path is not checked here: the caller must pass a valid D-Bus object path.
BusWriter& BusWriter::objectPath(const std::string& path) {
  const char* value = path.c_str();
  dbus_message_iter_append_basic(&iter_, DBUS_TYPE_OBJECT_PATH, &value);
  return *this;
}

BusWriter& BusWriter::boolean(bool value) {
  // libdbus reads a 32-bit dbus_bool_t through the pointer, which is wider than a usual C++ bool.
  dbus_bool_t flag = value ? TRUE : FALSE;
  dbus_message_iter_append_basic(&iter_, DBUS_TYPE_BOOLEAN, &flag);
  return *this;
}

BusWriter& BusWriter::byte(std::uint8_t value) {
  dbus_message_iter_append_basic(&iter_, DBUS_TYPE_BYTE, &value);
  return *this;
}

BusWriter& BusWriter::int32(std::int32_t value) {
  dbus_int32_t v = value;
  dbus_message_iter_append_basic(&iter_, DBUS_TYPE_INT32, &v);
  return *this;
}

BusWriter& BusWriter::uint32(std::uint32_t value) {
  dbus_uint32_t v = value;
  dbus_message_iter_append_basic(&iter_, DBUS_TYPE_UINT32, &v);
  return *this;
}

BusWriter& BusWriter::bytes(const std::vector<std::uint8_t>& data) {
  DBusMessageIter inner;
  dbus_message_iter_open_container(&iter_, DBUS_TYPE_ARRAY, "y", &inner);
  const std::uint8_t* start = data.data();
  dbus_message_iter_append_fixed_array(&inner, DBUS_TYPE_BYTE, &start, static_cast<int>(data.size()));
  dbus_message_iter_close_container(&iter_, &inner);
  return *this;
}

// For arrays and variants `signature` describes the contents, and the callback must append just
// that; libdbus wants null for structs and dict entries.
BusWriter& BusWriter::container(int type, const char* signature, const Fill& fill) {
  BusWriter inner(&iter_, type, signature);
  fill(inner);
  dbus_message_iter_close_container(&iter_, &inner.iter_);
  return *this;
}

BusWriter& BusWriter::array(const char* elementSignature, const Fill& fill) {
  return container(DBUS_TYPE_ARRAY, elementSignature, fill);
}

BusWriter& BusWriter::structure(const Fill& fill) { return container(DBUS_TYPE_STRUCT, nullptr, fill); }

BusWriter& BusWriter::variant(const char* signature, const Fill& fill) {
  return container(DBUS_TYPE_VARIANT, signature, fill);
}

BusWriter& BusWriter::entry(const std::string& name, const char* signature, const Fill& fill) {
  // entry("Title", "s", fill) writes the key "Title", then a variant in which fill must append one
  // string.
  return container(DBUS_TYPE_DICT_ENTRY, nullptr, [&](BusWriter& e) { e.string(name).variant(signature, fill); });
}

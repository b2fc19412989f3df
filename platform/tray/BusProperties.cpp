/*
 * Answers property reads from a table the caller supplies: Get yields one value as a variant,
 * GetAll the whole table as a dictionary. Calls of other kinds give nullptr, so the caller can try
 * something else, while a bad request gets a D-Bus error.
 */
#include "platform/tray/BusProperties.h"

#include <cstring>

namespace tray {

DBusMessage* BusProperties::answer(DBusMessage* call, const char* interface,
                                   const std::vector<BusProperty>& properties) {
  const bool all = dbus_message_is_method_call(call, kInterface, "GetAll");
  if (!all && !dbus_message_is_method_call(call, kInterface, "Get")) return nullptr;
  const char* asked = nullptr;
  const char* name = "";
  // For GetAll the type list ends after the interface, so `name` is neither read nor changed.
  if (!dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &asked, all ? DBUS_TYPE_INVALID : DBUS_TYPE_STRING,
                             &name, DBUS_TYPE_INVALID))
    return dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "Wrong arguments");
  // An empty interface name is accepted too, since D-Bus lets a caller leave the interface open.
  if (std::strcmp(asked, interface) != 0 && *asked != '\0')
    return dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_INTERFACE, "No such interface");
  DBusMessage* reply = dbus_message_new_method_return(call);
  BusWriter writer(reply);
  if (all) {
    writer.array("{sv}", [&](BusWriter& dict) {
      for (const BusProperty& p : properties) dict.entry(p.name, p.signature, p.write);
    });
    return reply;
  }
  for (const BusProperty& p : properties)
    if (std::strcmp(p.name, name) == 0) {
      writer.variant(p.signature, p.write);
      return reply;
    }
  // The prepared reply is dropped here, as the error takes its place.
  dbus_message_unref(reply);
  return dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_PROPERTY, "No such property");
}

}  // namespace tray

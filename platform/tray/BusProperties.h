// Answers org.freedesktop.DBus.Properties Get and GetAll from a table of read-only properties.
#pragma once

#include "platform/framework/bus/BusWriter.h"

#include <string>
#include <vector>

namespace tray {

struct BusProperty {
  const char* name;
  const char* signature;
  BusWriter::Fill write;
};

class BusProperties {
 public:
  static constexpr const char* kInterface = "org.freedesktop.DBus.Properties";
  // The reply to a Get or GetAll `call` about `interface`; nullptr for any other call.
  static DBusMessage* answer(DBusMessage* call, const char* interface, const std::vector<BusProperty>& properties);
};

}  // namespace tray

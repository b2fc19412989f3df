// Appends values to a D-Bus message: the basic types, and containers filled by a callback.
#pragma once

#include <dbus/dbus.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BusWriter {
 public:
  explicit BusWriter(DBusMessage* message);
  BusWriter(const BusWriter&) = delete;
  BusWriter& operator=(const BusWriter&) = delete;

  using Fill = std::function<void(BusWriter&)>;
  // Text that is not UTF-8 travels as "".
  BusWriter& string(const std::string& text);
  BusWriter& objectPath(const std::string& path);
  BusWriter& boolean(bool value);
  BusWriter& byte(std::uint8_t value);
  BusWriter& int32(std::int32_t value);
  BusWriter& uint32(std::uint32_t value);
  BusWriter& bytes(const std::vector<std::uint8_t>& data);
  BusWriter& array(const char* elementSignature, const Fill& fill);
  BusWriter& structure(const Fill& fill);
  BusWriter& variant(const char* signature, const Fill& fill);
  // One entry {name: variant} of an a{sv} array.
  BusWriter& entry(const std::string& name, const char* signature, const Fill& fill);

 private:
  explicit BusWriter(DBusMessageIter* parent, int type, const char* signature);
  BusWriter& container(int type, const char* signature, const Fill& fill);

  DBusMessageIter iter_{};
};

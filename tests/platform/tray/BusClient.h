// A plain D-Bus client of the test's session bus, as a status notifier host is: calls whose replies
// are waited for while the test's run loop is served (the item answers from it), signals received,
// and any reply read into a simple tree of values.
#pragma once

#include <dbus/dbus.h>

#include <functional>
#include <string>
#include <vector>

namespace tray_test {

struct BusValue {
  int type = DBUS_TYPE_INVALID;  // the D-Bus type; a variant shows as what it holds
  std::string text;              // a basic value as text (booleans "true" or "false")
  std::vector<BusValue> items;   // an array's elements, a struct's fields, a dict entry's key and value
  std::vector<unsigned char> bytes;  // an array of bytes, whole
  // In an a{sv}: the value of `name`, or nullptr.
  const BusValue* member(const std::string& name) const;
};

class BusClient {
 public:
  // `serve` runs the test's run loop a little while waiting.
  explicit BusClient(std::function<void()> serve);
  ~BusClient();
  BusClient(const BusClient&) = delete;
  BusClient& operator=(const BusClient&) = delete;

  using Fill = std::function<void(DBusMessage*)>;
  // The reply's arguments; an error reply or none within 10 s is a test failure and gives nothing.
  std::vector<BusValue> call(const std::string& destination, const std::string& path, const std::string& interface,
                             const std::string& method, const Fill& fill = nullptr);
  BusValue property(const std::string& destination, const std::string& path, const std::string& interface,
                    const std::string& name);
  // The watcher's registered items ("" entries gone), each "bus name" or "bus name/path".
  std::vector<std::string> registeredItems();
  bool hostRegistered();
  // Listens for signals of `interface`; `received` lists the members seen since.
  void listen(const std::string& interface);
  std::vector<std::string> received;
  // Serves the run loop once and reads the signals that came.
  void poll();

 private:
  static DBusHandlerResult noteSignal(DBusConnection*, DBusMessage* message, void* data);
  DBusConnection* connection_;
  std::function<void()> serve_;
};

BusValue readValue(DBusMessageIter* iter);

}  // namespace tray_test

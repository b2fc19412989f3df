// The service-discovery daemon (Avahi) on the system D-Bus. The bus is reached only at the
// address DBUS_SYSTEM_BUS_ADDRESS names (else the standard system socket), never launched; each
// call waits at most kAvahiCallMilliseconds. Signals arrive from the run loop, on the main thread,
// for the objects that asked for them, and only from the daemon.
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DBusConnection;

class RunLoopTimer;
namespace objc {
class DescriptorWatcher;
}

namespace services {

constexpr int kAvahiCallMilliseconds = 1000;

// One argument of a call: a D-Bus type code and its value.
struct BusValue {
  int type;
  std::int64_t number = 0;
  std::string text;
  std::vector<std::string> byteArrays;  // for the type "aay"
};
BusValue Int32(std::int32_t value);
BusValue UInt32(std::uint32_t value);
BusValue UInt16(std::uint16_t value);
BusValue Text(const std::string& value);
BusValue ByteArrays(const std::vector<std::string>& value);

class AvahiBus {
 public:
  using SignalHandler = std::function<void(const std::string& member, const std::vector<BusValue>& arguments)>;

  static AvahiBus& Shared();
  AvahiBus();
  ~AvahiBus();
  AvahiBus(const AvahiBus&) = delete;
  AvahiBus& operator=(const AvahiBus&) = delete;

  // Whether the daemon answers on the bus now; connects first when needed.
  bool Available();
  // Calls `method` of `interface` on the daemon's object `path`; the reply's arguments, nothing
  // on an error or a silent daemon.
  std::optional<std::vector<BusValue>> Call(const std::string& path, const std::string& interface,
                                            const std::string& method, const std::vector<BusValue>& arguments);
  // Signals of the daemon's object `path`, made for `owner`, go to `handler` until Forget or
  // until the connection is dropped.
  void Listen(const std::string& path, id owner, SignalHandler handler);
  // Whether `owner` was listening to `path` on this connection.
  bool Forget(const std::string& path, id owner);
  // Drops the connection; the next call connects again.
  void Disconnect();

 private:
  struct Filter;
  bool connect();
  void serve();
  void serveLater();
  void closeRetired();
  void watchDescriptor(int descriptor);

  DBusConnection* connection_ = nullptr;
  std::string address_;  // where the connection goes
  std::string daemon_;   // the daemon's unique bus name
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
  int watched_ = -1;
  // Connections dropped and their watchers, kept until the next pass of the timer.
  std::map<int, std::unique_ptr<objc::DescriptorWatcher>> retired_;
  std::vector<DBusConnection*> retiredConnections_;
  std::unique_ptr<RunLoopTimer> later_;
  struct Listener {
    id owner;
    SignalHandler handler;
  };
  std::map<std::string, Listener> listeners_;
  struct Received {
    std::string path, member;
    std::vector<BusValue> arguments;
  };
  std::vector<Received> received_;
};

}  // namespace services

// A private connection to the session bus, served from the run loop: blocking calls with a short
// time-out, objects exported at paths, and a handler for the signals matched. Messages are read and
// handled on the main thread only.
#pragma once

#include <dbus/dbus.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace objc {
class DescriptorWatcher;
}
class RunLoopTimer;

namespace tray {

class BusConnection {
 public:
  // Answers nullptr when there is no session bus, or only one that would be launched for us.
  static std::unique_ptr<BusConnection> open();
  ~BusConnection();
  BusConnection(const BusConnection&) = delete;
  BusConnection& operator=(const BusConnection&) = delete;

  // A handler answers a method call to its path (a reply or an error, which the connection sends) or
  // nullptr for a call it does not know.
  using Handler = std::function<DBusMessage*(DBusMessage* call)>;
  void exportObject(const std::string& path, Handler handler);
  // Every signal matching `rule` (a D-Bus match rule) reaches `handler`.
  void watchSignals(const std::string& rule, std::function<void(DBusMessage*)> handler);
  // The reply (+1) to `call` (which it takes), nullptr on an error or after the time-out.
  DBusMessage* call(DBusMessage* call);
  // Sends `message` (which it takes) without waiting.
  void send(DBusMessage* message);
  bool requestName(const std::string& name);
  bool hasOwner(const std::string& name);
  std::string uniqueName() const;
  bool connected() const;

  static DBusMessage* busCall(const char* method);

 private:
  explicit BusConnection(DBusConnection* connection);
  static DBusHandlerResult filter(DBusConnection*, DBusMessage* message, void* data);
  void serve();
  void serveLater();

  DBusConnection* connection_;
  std::map<std::string, Handler> objects_;
  std::map<std::string, std::function<void(DBusMessage*)>> signals_;
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
  std::unique_ptr<RunLoopTimer> later_;
};

}  // namespace tray

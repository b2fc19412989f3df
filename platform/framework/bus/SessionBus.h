// A private connection to the session bus, served from the run loop: blocking calls that wait at
// most the connection's time-out, calls answered later, objects exported at paths, and handlers for
// the signals matched. The bus is reached only at the address the environment names, never launched.
// Messages are read and handled on the main thread only.
#pragma once

#include <dbus/dbus.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace objc {
class DescriptorWatcher;
}
class RunLoopTimer;

class SessionBus {
 public:
  // Why open() answered nullptr; `error` is libdbus's account of a bus that does not answer.
  struct Problem {
    enum class Kind { NoBus, WouldLaunch, NoAnswer };
    Kind kind = Kind::NoBus;
    std::string error;
  };
  // A connection registered with the bus, or nullptr when there is no session bus, only one that
  // would be launched for us, or one that does not answer (`problem`, when given, says which).
  static std::unique_ptr<SessionBus> open(int callTimeoutMilliseconds, Problem* problem = nullptr);
  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  // A handler answers a method call to its path (a reply or an error, which the connection sends) or
  // nullptr for a call it does not know.
  using Handler = std::function<DBusMessage*(DBusMessage* call)>;
  void exportObject(const std::string& path, Handler handler);
  // Every signal matching `rule` (a D-Bus match rule) reaches `handler`, as does every other signal
  // read; false when the bus refused the rule.
  bool watchSignals(const std::string& rule, std::function<void(DBusMessage*)> handler);
  // The reply (+1) to `call` (which it takes), nullptr on an error or after the time-out.
  DBusMessage* call(DBusMessage* call);
  // Sends `call` (which it takes); its reply (an error too, nullptr for none) reaches `answered` from
  // the run loop. False when it could not be sent.
  bool callLater(DBusMessage* call, std::function<void(DBusMessage* reply)> answered);
  // Sends `message` (which it takes) without waiting.
  void send(DBusMessage* message);
  bool requestName(const std::string& name);
  bool hasOwner(const std::string& name);
  std::string uniqueName() const;
  bool connected() const;
  // Reads what came and handles it; the run loop does so whenever the connection is readable.
  void serve();
  // `served` runs after each pass that handles a message or a reply (a lost connection's too), once
  // they are handled; a pass that finds nothing new runs it not.
  void whenServed(std::function<void()> served);
  // Stops watching and closes the connection at once, also from inside `served` (the object itself
  // must outlive that call); after it the object may only be destroyed.
  void close();

 private:
  SessionBus(DBusConnection* connection, int descriptor, int callTimeoutMilliseconds);
  static DBusHandlerResult filter(DBusConnection*, DBusMessage* message, void* data);
  void serveLater();
  // Answers the calls whose replies came; true when there was one.
  bool takeReplies();

  DBusConnection* connection_;
  int timeout_;
  std::map<std::string, Handler> objects_;
  std::map<std::string, std::function<void(DBusMessage*)>> signals_;
  std::vector<std::pair<DBusPendingCall*, std::function<void(DBusMessage*)>>> pending_;
  std::function<void()> served_;
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
  std::unique_ptr<RunLoopTimer> later_;
};

// The desktop's notification server (the freedesktop Notifications service on the session D-Bus).
// The bus is reached only at the address the environment names, never launched; every call waits
// at most kCallTimeoutMilliseconds. Without a bus or a server nothing is shown and nothing fails.
// Signals arrive from the run loop, on the main thread, and only from the server that answered.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct DBusMessage;

class RunLoopTimer;
class SessionBus;

namespace shims {

constexpr int kCallTimeoutMilliseconds = 1000;

struct NotificationRequest {
  std::string applicationName;
  std::string icon;  // a file path or an icon name; "" for none
  std::string summary;
  std::string body;  // plain text; escaped here when the server reads markup
  std::vector<std::pair<std::string, std::string>> actions;  // key and caption
  std::string soundName;  // "" for none
};

class NotificationBus {
 public:
  static NotificationBus& Shared();

  NotificationBus();
  ~NotificationBus();
  NotificationBus(const NotificationBus&) = delete;
  NotificationBus& operator=(const NotificationBus&) = delete;

  // The server's id of the shown notification; 0 when nothing was shown. The actions the user chooses
  // in it go to `chosen` when given, else to ActionInvoked.
  std::uint32_t Notify(const NotificationRequest& request,
                       std::function<void(const std::string& action)> chosen = nullptr);
  // Asks the server to close a notification; answers at once.
  void Close(std::uint32_t id);
  // Forgets the connection; the next call connects again.
  void Disconnect();

  // The user chose an action ("default" for the notification itself) of notification `id`.
  std::function<void(std::uint32_t id, const std::string& action)> ActionInvoked;
  // Notification `id` went away.
  std::function<void(std::uint32_t id)> Closed;

 private:
  struct Signal {
    std::uint32_t id;
    bool closed;
    std::string action;
  };

  bool connected();
  // What kept it from connecting; "" once connected.
  std::string connect();
  enum class Server { Absent, ReadsText, ReadsMarkup };
  Server askServer();
  void noteSignal(DBusMessage* message);
  void served();

  std::unique_ptr<SessionBus> bus_;
  std::unique_ptr<SessionBus> retired_;
  bool serving_ = false;
  std::unique_ptr<RunLoopTimer> later_;
  std::string server_;  // the unique bus name of the server that answered last
  bool complained_ = false;
  std::vector<Signal> received_;
  std::map<std::uint32_t, std::function<void(const std::string& action)>> chosen_;  // by the server's id
};

}  // namespace shims

#include "platform/framework/gui/PortalFileChooser.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/bus/BusWriter.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/bus/SessionBus.h"
#include "platform/objc/AutoreleasePool.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

extern "C" {
extern id NSModalPanelRunLoopMode;
}

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
// Long enough for the bus to start the portal and the portal its back end.
constexpr int kCallTimeoutMilliseconds = 25000;
constexpr std::uint32_t kChosen = 0;
constexpr unsigned long kAnyEvent = ~0UL;

// One filter (sa(us)) of glob patterns, one for each extension, named by the patterns.
void writeFilter(BusWriter& into, const std::vector<std::string>& extensions) {
  std::string name;
  for (const std::string& extension : extensions) name += (name.empty() ? "*." : ", *.") + extension;
  into.structure([&](BusWriter& filter) {
    filter.string(name).array("(us)", [&](BusWriter& patterns) {
      for (const std::string& extension : extensions)
        patterns.structure([&](BusWriter& pattern) { pattern.uint32(0).string("*." + extension); });
    });
  });
}

// A folder travels as its bytes with a closing NUL.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& folder) {
  const std::string& text = folder.native();
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// The first of the "uris" of a Response's results.
std::string firstURI(DBusMessageIter* results) {
  DBusMessageIter entry;
  for (dbus_message_iter_recurse(results, &entry); dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&entry)) {
    DBusMessageIter field;
    DBusMessageIter variant;
    DBusMessageIter uris;
    const char* key = nullptr;
    dbus_message_iter_recurse(&entry, &field);
    dbus_message_iter_get_basic(&field, &key);
    if (std::strcmp(key, "uris") != 0 || !dbus_message_iter_next(&field)) continue;
    dbus_message_iter_recurse(&field, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) continue;
    dbus_message_iter_recurse(&variant, &uris);
    if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) continue;
    const char* uri = nullptr;
    dbus_message_iter_get_basic(&uris, &uri);
    return uri;
  }
  return {};
}

// Clicks, keys and the wheel go to no window of the program while the chooser is up, but for
// menus and panels above the windows (a level above the normal one), as in a modal session.
bool takesInput(id event) {
  const unsigned long type = objc::send<unsigned long, "type">(event);
  const bool input = (type >= 1 && type <= 4) || type == 6 || type == 7 || type == 10 || type == 11 || type == 22 ||
                     (type >= 25 && type <= 27);
  id window = objc::send<id, "window">(event);
  return !input || window == nullptr || objc::send<long, "level">(window) > 0 ||
         objc::send<BOOL, "worksWhenModal">(window) != 0;
}

// One request to the portal on a private connection of its own, and its answer.
class Request {
 public:
  Request() {
    SessionBus::Problem problem;
    bus_ = SessionBus::open(kCallTimeoutMilliseconds, &problem);
    if (bus_ == nullptr && !problem.error.empty())
      System::DebugLog("The session bus does not answer: " + problem.error);
  }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  bool reachable() const { return bus_ != nullptr; }

  // Sends `message` (taken); the answer is then read from the run loop.
  bool send(DBusMessage* message, const std::string& token) {
    // The portal names the request after the caller's unique name and the token, and may answer
    // before the call returns: the answer is watched for first.
    std::string sender = bus_->uniqueName().substr(1);
    for (char& c : sender)
      if (c == '.') c = '_';
    handle_ = std::string(kPath) + "/request/" + sender + "/" + token;
    const std::string match = "type='signal',interface='" + std::string(kRequest) + "',member='Response',path='" + handle_ + "'";
    bus_->watchSignals(match, [this](DBusMessage* signal) { takeResponse(signal); });
    bus_->whenServed([this] {
      if (!bus_->connected()) failed_ = true;
      if (done()) appkit::wakeEventLoop();
    });
    return bus_->callLater(message, [this](DBusMessage* reply) { takeReply(reply); });
  }

  // Runs the event loop until the portal answers; nothing when the call failed.
  std::optional<std::filesystem::path> answer() {
    bus_->serve();
    while (!done() && !appkit::quitting()) {
      objc::AutoreleasePool pool;
      id app = appkit::application();
      id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(
          app, kAnyEvent, objc::send<id, "distantFuture">(objc::cls<"NSDate">()), NSModalPanelRunLoopMode, appkit::yes);
      if (event != nullptr && takesInput(event)) objc::send<void, "sendEvent:">(app, event);
    }
    if (!responded_ && !failed_) {
      // The program quits: the chooser goes with it.
      bus_->send(dbus_message_new_method_call(kService, handle_.c_str(), kRequest, "Close"));
      return std::filesystem::path();
    }
    if (failed_) return std::nullopt;
    // Cancelled (1), or the chooser closed otherwise (2: its window closed, Escape).
    return code_ == kChosen ? PortalFileChooser::LocalPath(uri_) : std::filesystem::path();
  }

 private:
  bool done() const { return responded_ || failed_; }

  void takeReply(DBusMessage* reply) {
    const char* handle = nullptr;
    if (reply == nullptr || dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR ||
        !dbus_message_get_args(reply, nullptr, DBUS_TYPE_OBJECT_PATH, &handle, DBUS_TYPE_INVALID)) {
      const char* name = reply == nullptr ? "no reply" : dbus_message_get_error_name(reply);
      System::DebugLog(std::string("The desktop portal's file chooser does not answer: ") + (name ? name : "no handle"));
      failed_ = true;
    } else if (handle_ != handle) {
      // A portal older than handle tokens names the request itself.
      handle_ = handle;
    }
  }

  void takeResponse(DBusMessage* message) {
    if (!dbus_message_is_signal(message, kRequest, "Response") || handle_ != dbus_message_get_path(message)) return;
    DBusMessageIter arguments;
    if (dbus_message_iter_init(message, &arguments) && dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_UINT32) {
      dbus_uint32_t code = 0;
      dbus_message_iter_get_basic(&arguments, &code);
      code_ = code;
      if (dbus_message_iter_next(&arguments) && dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_ARRAY)
        uri_ = firstURI(&arguments);
      responded_ = true;
    }
  }

  std::string handle_;
  bool responded_ = false;
  bool failed_ = false;
  std::uint32_t code_ = 0;
  std::string uri_;
  std::unique_ptr<SessionBus> bus_;  // first to go: its handlers use the rest
};

}  // namespace

std::optional<std::filesystem::path> PortalFileChooser::Choose(unsigned long parent) const {
  Request request;
  if (!request.reachable()) return std::nullopt;
  static unsigned serial = 0;
  const std::string token = "gullrake" + std::to_string(getpid()) + "_" + std::to_string(++serial);
  DBusMessage* message = dbus_message_new_method_call(kService, kPath, kInterface,
                                                      Kind == Mode::SaveFile ? "SaveFile" : "OpenFile");
  char window[32] = "";
  if (parent != 0) std::snprintf(window, sizeof window, "x11:%lx", parent);
  BusWriter(message).string(window).string(Title).array("{sv}", [&](BusWriter& options) {
    options.entry("handle_token", "s", [&](BusWriter& v) { v.string(token); });
    options.entry("modal", "b", [](BusWriter& v) { v.boolean(true); });
    if (!AcceptLabel.empty()) options.entry("accept_label", "s", [&](BusWriter& v) { v.string(AcceptLabel); });
    if (Kind == Mode::OpenFolder) options.entry("directory", "b", [](BusWriter& v) { v.boolean(true); });
    if (Kind == Mode::SaveFile && !CurrentName.empty())
      options.entry("current_name", "s", [&](BusWriter& v) { v.string(CurrentName); });
    if (!CurrentFolder.empty())
      options.entry("current_folder", "ay", [&](BusWriter& v) { v.bytes(bytesOf(CurrentFolder)); });
    if (!Extensions.empty()) {
      options.entry("filters", "a(sa(us))", [&](BusWriter& v) {
        v.array("(sa(us))", [&](BusWriter& filters) { writeFilter(filters, Extensions); });
      });
      options.entry("current_filter", "(sa(us))", [&](BusWriter& v) { writeFilter(v, Extensions); });
    }
  });
  if (!request.send(message, token)) return std::nullopt;
  return request.answer();
}

std::filesystem::path PortalFileChooser::LocalPath(const std::string& uri) {
  constexpr std::string_view scheme = "file://";
  if (uri.compare(0, scheme.size(), scheme) != 0) return {};
  std::string rest = uri.substr(scheme.size());
  // Only this machine's files: "file:///path" or "file://localhost/path".
  if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
  if (rest.empty() || rest.front() != '/') return {};
  std::string path = DecodeURLComponent(rest);
  if (path.find('\0') != std::string::npos) return {};
  return std::filesystem::path(path).lexically_normal();
}

bool PortalFileChooser::IsLentByDocumentPortal(const std::filesystem::path& path) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path own = runtime != nullptr && *runtime != '\0'
                                        ? std::filesystem::path(runtime)
                                        : std::filesystem::path("/run/user") / std::to_string(getuid());
  for (const std::filesystem::path& lent : {own / "doc", std::filesystem::path("/run/flatpak/doc")}) {
    const auto relative = path.lexically_normal().lexically_relative(lent.lexically_normal());
    if (!relative.empty() && *relative.begin() != "..") return true;
  }
  return false;
}

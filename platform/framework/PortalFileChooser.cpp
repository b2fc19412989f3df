/*
 * Shows the desktop portal's file chooser over D-Bus and waits for the choice. Choose builds the
 * call and hands it to a Request, which owns a private bus connection: send issues the call, and
 * answer runs the event loop until a response, a failure or the program's quitting ends the wait.
 * The connection's descriptor is watched in the run loop and calls serve, which dispatches the
 * traffic and so sets the fields that answer tests. No value means that the portal could not be
 * used, an empty path that there is no usable choice.
 */
#include "platform/framework/PortalFileChooser.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/DebugLog.h"
#include "platform/framework/EncodingFunctions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/DescriptorWatcher.h"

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
// The code of a Response whose results hold a choice; other codes give an empty path.
constexpr std::uint32_t kChosen = 0;
constexpr unsigned long kAnyEvent = ~0UL;

// D-Bus carries only valid UTF-8; anything else travels as "".
const char* valid(const std::string& text) { return dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : ""; }

// Appends one {sv} entry to the options: the name, then a variant whose content `append` writes.
// The content has to match `signature`, and the containers are closed in the reverse order of
// their opening, as libdbus requires.
template <class Append>
void appendOption(DBusMessageIter* options, const char* name, const char* signature, Append&& append) {
  DBusMessageIter entry;
  DBusMessageIter variant;
  dbus_message_iter_open_container(options, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &name);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
  append(&variant);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(options, &entry);
}

void appendString(DBusMessageIter* into, const std::string& text) {
  // For a string libdbus takes the address of a char pointer, so the pointer needs a variable.
  const char* value = valid(text);
  dbus_message_iter_append_basic(into, DBUS_TYPE_STRING, &value);
}

void appendTextOption(DBusMessageIter* options, const char* name, const std::string& text) {
  appendOption(options, name, "s", [&](DBusMessageIter* v) { appendString(v, text); });
}

void appendFlagOption(DBusMessageIter* options, const char* name, bool flag) {
  // libdbus reads a dbus_bool_t, which is wider than a bool, so the flag is converted first.
  const dbus_bool_t value = flag ? TRUE : FALSE;
  appendOption(options, name, "b", [&](DBusMessageIter* v) { dbus_message_iter_append_basic(v, DBUS_TYPE_BOOLEAN, &value); });
}

// A folder travels as its bytes with a closing NUL.
void appendFolderOption(DBusMessageIter* options, const std::filesystem::path& folder) {
  appendOption(options, "current_folder", "ay", [&](DBusMessageIter* v) {
    DBusMessageIter bytes;
    dbus_message_iter_open_container(v, DBUS_TYPE_ARRAY, "y", &bytes);
    const std::string& text = folder.native();
    const char* data = text.c_str();
    // The extra byte is the closing NUL: "/tmp" travels as five bytes.
    dbus_message_iter_append_fixed_array(&bytes, DBUS_TYPE_BYTE, &data, static_cast<int>(text.size() + 1));
    dbus_message_iter_close_container(v, &bytes);
  });
}

// One filter (sa(us)) of glob patterns, one for each extension, named by the patterns.
void appendFilter(DBusMessageIter* into, const std::vector<std::string>& extensions) {
  std::string name;
  // The extensions png and jpg give the name "*.png, *.jpg".
  for (const std::string& extension : extensions) name += (name.empty() ? "*." : ", *.") + extension;
  DBusMessageIter filter;
  DBusMessageIter patterns;
  dbus_message_iter_open_container(into, DBUS_TYPE_STRUCT, nullptr, &filter);
  appendString(&filter, name);
  dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &patterns);
  for (const std::string& extension : extensions) {
    DBusMessageIter pattern;
    const dbus_uint32_t glob = 0;
    dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
    dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &glob);
    appendString(&pattern, "*." + extension);
    dbus_message_iter_close_container(&patterns, &pattern);
  }
  dbus_message_iter_close_container(&filter, &patterns);
  dbus_message_iter_close_container(into, &filter);
}

// The first of the "uris" of a Response's results.
std::string firstURI(DBusMessageIter* results) {
  DBusMessageIter entry;
  // Past the last entry the iterator's type is no longer a dictionary entry, which ends the loop;
  // an empty dictionary ends it at once.
  for (dbus_message_iter_recurse(results, &entry); dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&entry)) {
    DBusMessageIter field;
    DBusMessageIter variant;
    DBusMessageIter uris;
    const char* key = nullptr;
    dbus_message_iter_recurse(&entry, &field);
    dbus_message_iter_get_basic(&field, &key);
    // For the right key this test also moves `field` on from the key to its variant, which is
    // entered next.
    if (std::strcmp(key, "uris") != 0 || !dbus_message_iter_next(&field)) continue;
    dbus_message_iter_recurse(&field, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) continue;
    dbus_message_iter_recurse(&variant, &uris);
    if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) continue;
    const char* uri = nullptr;
    dbus_message_iter_get_basic(&uris, &uri);
    // The pointer belongs to the message, so the text is copied into the returned string.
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
  // Events that are not input pass whatever their window. A panel that works in modal sessions
  // gets its input at the normal level too.
  return !input || window == nullptr || objc::send<long, "level">(window) > 0 ||
         objc::send<BOOL, "worksWhenModal">(window) != 0;
}

// One request to the portal on a private connection of its own, and its answer.
class Request {
 public:
  // Connects and registers, which gives the connection its unique name. After a failure
  // connection_ is null, which send takes as the sign to give up.
  explicit Request(const char* address) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection may be closed by its owner, as close does; libdbus forbids that for a
    // shared one.
    connection_ = dbus_connection_open_private(address, &error);
    if (connection_ != nullptr) {
      // Losing the bus must not end the program; serve notices the loss and sets failed_ instead.
      dbus_connection_set_exit_on_disconnect(connection_, FALSE);
      if (!dbus_bus_register(connection_, &error)) close();
    }
    if (dbus_error_is_set(&error)) System::DebugLog(std::string("The session bus does not answer: ") + error.message);
    dbus_error_free(&error);
  }
  ~Request() { close(); }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  // Sends `message` (taken); the answer is then read from the run loop.
  bool send(DBusMessage* message, const std::string& token) {
    if (connection_ == nullptr) {
      dbus_message_unref(message);
      return false;
    }
    // The portal names the request after the caller's unique name and the token, and may answer
    // before the call returns: the answer is watched for first.
    std::string sender = dbus_bus_get_unique_name(connection_) + 1;
    for (char& c : sender)
      if (c == '.') c = '_';
    handle_ = std::string(kPath) + "/request/" + sender + "/" + token;
    const std::string match = "type='signal',interface='" + std::string(kRequest) + "',member='Response',path='" + handle_ + "'";
    // With no error argument this does not wait for the bus. The rule still arrives before the
    // call, since the connection keeps the order of its messages.
    dbus_bus_add_match(connection_, match.c_str(), nullptr);
    // The filter gets `this` and is run by the dispatching in serve, so close has to remove it
    // while the object still exists.
    dbus_connection_add_filter(connection_, &Request::filter, this, nullptr);
    // On a lost connection libdbus can report success and leave pending_ null, so both are tested.
    const bool sent = dbus_connection_send_with_reply(connection_, message, &pending_, kCallTimeoutMilliseconds) &&
                      pending_ != nullptr;
    dbus_message_unref(message);
    if (!sent) return false;
    // Pushes the queued rule and call out before the wait begins.
    dbus_connection_flush(connection_);
    int descriptor = -1;
    if (!dbus_connection_get_unix_fd(connection_, &descriptor)) return false;
    watcher_ = std::make_unique<objc::DescriptorWatcher>(descriptor, [this] { serve(); });
    return true;
  }

  // Runs the event loop until the portal answers; nothing when the call failed.
  std::optional<std::filesystem::path> answer() {
    // A first pass by hand: a message that libdbus has already read into its queue would not make
    // the descriptor readable again.
    serve();
    while (!done() && !appkit::quitting()) {
      // A pool for each round keeps events and dates from piling up while the chooser stays open.
      objc::AutoreleasePool pool;
      id app = appkit::application();
      id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(
          app, kAnyEvent, objc::send<id, "distantFuture">(objc::cls<"NSDate">()), NSModalPanelRunLoopMode, appkit::yes);
      // An event held back has already left the queue, so it is dropped and does not arrive after
      // the chooser has closed.
      if (event != nullptr && takesInput(event)) objc::send<void, "sendEvent:">(app, event);
    }
    if (!responded_ && !failed_) {
      // The program quits: the chooser goes with it.
      DBusMessage* closing = dbus_message_new_method_call(kService, handle_.c_str(), kRequest, "Close");
      dbus_connection_send(connection_, closing, nullptr);
      // Flushed at once, because the connection is closed as soon as the request goes out of
      // scope.
      dbus_connection_flush(connection_);
      dbus_message_unref(closing);
      return std::filesystem::path();
    }
    if (failed_) return std::nullopt;
    // Cancelled (1), or the chooser closed otherwise (2: its window closed, Escape).
    return code_ == kChosen ? PortalFileChooser::LocalPath(uri_) : std::filesystem::path();
  }

 private:
  bool done() const { return responded_ || failed_; }

  // Called by hand at the start of answer and by the watcher whenever the descriptor has something
  // to read. It may find nothing to do, and then leaves the state as it was.
  void serve() {
    if (connection_ == nullptr) return;
    // A timeout of 0 does what input and output is possible now, without blocking the run loop.
    dbus_connection_read_write(connection_, 0);
    // One call dispatches one message, so this repeats while more are queued.
    while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    if (pending_ != nullptr && dbus_pending_call_get_completed(pending_)) takeReply();
    if (!dbus_connection_get_is_connected(connection_)) failed_ = true;
    // answer waits for an event without a time limit; unless woken, it would not test done() until
    // some other event came.
    if (done()) appkit::wakeEventLoop();
  }

  // Takes the reply to the method call, which carries the request's handle and not the choice;
  // that comes separately in the Response signal. An error, a missing reply or one without an
  // object path sets failed_.
  void takeReply() {
    DBusMessage* reply = dbus_pending_call_steal_reply(pending_);
    dbus_pending_call_unref(pending_);
    // Null keeps serve from taking the reply twice and close from releasing the call again.
    pending_ = nullptr;
    const char* handle = nullptr;
    if (reply == nullptr || dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR ||
        !dbus_message_get_args(reply, nullptr, DBUS_TYPE_OBJECT_PATH, &handle, DBUS_TYPE_INVALID)) {
      // A reply that is not an error has no error name, and the log then says "no handle".
      const char* name = reply == nullptr ? "no reply" : dbus_message_get_error_name(reply);
      System::DebugLog(std::string("The desktop portal's file chooser does not answer: ") + (name ? name : "no handle"));
      failed_ = true;
    } else if (handle_ != handle) {
      // A portal older than handle tokens names the request itself.
      handle_ = handle;
    }
    // `handle` points into the reply, so the reply is released after its last use.
    if (reply != nullptr) dbus_message_unref(reply);
  }

  // Run by libdbus for messages dispatched on this connection. It keeps the code and the first URI
  // of this request's Response and leaves other messages to further handlers.
  static DBusHandlerResult filter(DBusConnection*, DBusMessage* message, void* data) {
    auto* request = static_cast<Request*>(data);
    if (!dbus_message_is_signal(message, kRequest, "Response") || request->handle_ != dbus_message_get_path(message))
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessageIter arguments;
    if (dbus_message_iter_init(message, &arguments) && dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_UINT32) {
      dbus_uint32_t code = 0;
      dbus_message_iter_get_basic(&arguments, &code);
      request->code_ = code;
      if (dbus_message_iter_next(&arguments) && dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_ARRAY)
        request->uri_ = firstURI(&arguments);
      request->responded_ = true;
    }
    return DBUS_HANDLER_RESULT_HANDLED;
  }

  // Runs in the constructor when registering fails and again in the destructor; the nulls left
  // behind make the second run do nothing.
  void close() {
    // The watcher goes first, since its callback uses the connection and its descriptor.
    watcher_.reset();
    if (pending_ != nullptr) {
      dbus_pending_call_cancel(pending_);
      dbus_pending_call_unref(pending_);
      pending_ = nullptr;
    }
    if (connection_ == nullptr) return;
    dbus_connection_remove_filter(connection_, &Request::filter, this);
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
    connection_ = nullptr;
  }

  DBusConnection* connection_ = nullptr;
  // The call whose reply is outstanding; null before sending and once the reply is taken.
  DBusPendingCall* pending_ = nullptr;
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
  // The object path of the request: foretold by send, or replaced by the one that the reply names.
  std::string handle_;
  bool responded_ = false;
  bool failed_ = false;
  std::uint32_t code_ = 0;
  std::string uri_;
};

}  // namespace

std::optional<std::filesystem::path> PortalFileChooser::Choose(unsigned long parent) const {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An address that would start a bus of its own is not followed.
  if (address == nullptr || *address == '\0' || std::strstr(address, "autolaunch:") != nullptr) return std::nullopt;
  Request request(address);
  // The count sets the tokens of one process apart, the process id those of different processes.
  static unsigned serial = 0;
  const std::string token = "gullrake" + std::to_string(getpid()) + "_" + std::to_string(++serial);
  DBusMessage* message = dbus_message_new_method_call(kService, kPath, kInterface,
                                                      Kind == Mode::SaveFile ? "SaveFile" : "OpenFile");
  char window[32] = "";
  // The window id goes in hexadecimal: 0x3a00007 gives "x11:3a00007". The text stays empty when
  // there is no parent.
  if (parent != 0) std::snprintf(window, sizeof window, "x11:%lx", parent);
  DBusMessageIter arguments;
  DBusMessageIter options;
  dbus_message_iter_init_append(message, &arguments);
  appendString(&arguments, window);
  appendString(&arguments, Title);
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &options);
  appendTextOption(&options, "handle_token", token);
  appendFlagOption(&options, "modal", true);
  if (!AcceptLabel.empty()) appendTextOption(&options, "accept_label", AcceptLabel);
  if (Kind == Mode::OpenFolder) appendFlagOption(&options, "directory", true);
  if (Kind == Mode::SaveFile && !CurrentName.empty()) appendTextOption(&options, "current_name", CurrentName);
  if (!CurrentFolder.empty()) appendFolderOption(&options, CurrentFolder);
  if (!Extensions.empty()) {
    appendOption(&options, "filters", "a(sa(us))", [&](DBusMessageIter* v) {
      DBusMessageIter filters;
      dbus_message_iter_open_container(v, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
      appendFilter(&filters, Extensions);
      dbus_message_iter_close_container(v, &filters);
    });
    // Built from the same extensions as the filter offered above, so that the two are equal.
    appendOption(&options, "current_filter", "(sa(us))", [&](DBusMessageIter* v) { appendFilter(v, Extensions); });
  }
  dbus_message_iter_close_container(&arguments, &options);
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
  // Decoding can turn %00 into a NUL, at which system calls would end the path.
  if (path.find('\0') != std::string::npos) return {};
  return std::filesystem::path(path).lexically_normal();
}

bool PortalFileChooser::IsLentByDocumentPortal(const std::filesystem::path& path) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Without XDG_RUNTIME_DIR the usual folder is assumed: /run/user/1000 for the user id 1000.
  const std::filesystem::path own = runtime != nullptr && *runtime != '\0'
                                        ? std::filesystem::path(runtime)
                                        : std::filesystem::path("/run/user") / std::to_string(getuid());
  for (const std::filesystem::path& lent : {own / "doc", std::filesystem::path("/run/flatpak/doc")}) {
    // Compares names without touching the disk. Against /run/user/1000/doc, the path
    // /run/user/1000/doc/ab/x gives "ab/x" and counts, while /home/x gives one that begins with
    // ".." and does not. A relative path gives an empty result and does not count either.
    const auto relative = path.lexically_normal().lexically_relative(lent.lexically_normal());
    if (!relative.empty() && *relative.begin() != "..") return true;
  }
  return false;
}

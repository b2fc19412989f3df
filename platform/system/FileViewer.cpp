/*
 * Asks the desktop's file manager over D-Bus to show a set of files and falls back to opening a
 * folder. The files become URIs first, then one blocking call is made on a connection opened for
 * that call alone. A reply of any normal kind counts as success, while an error or a timeout leads
 * to the fallback.
 */
#include "platform/system/FileViewer.h"

#include "platform/framework/files/Opener.h"
#include "platform/system/FileOperations.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <string>

namespace systemshims {

namespace {

constexpr int kCallTimeoutMilliseconds = 1000;

bool showItems(const std::vector<std::string>& uris) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0') return false;
  DBusError error;
  dbus_error_init(&error);
  // A private connection belongs to this function, so closing it cannot disturb a shared
  // connection used elsewhere in the process.
  DBusConnection* connection = dbus_connection_open_private(address, &error);
  if (connection == nullptr) {
    dbus_error_free(&error);
    return false;
  }
  bool shown = false;
  DBusMessage* call = nullptr;
  // The bus accepts no other message before this registration, so the call is built only once it
  // succeeds.
  if (dbus_bus_register(connection, &error)) {
    call = dbus_message_new_method_call("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                        "org.freedesktop.FileManager1", "ShowItems");
  }
  if (call != nullptr) {
    DBusMessageIter arguments;
    DBusMessageIter list;
    dbus_message_iter_init_append(call, &arguments);
    // The arguments must be an array of strings followed by one string, and the array has to be
    // closed before that string is appended.
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &list);
    for (const auto& uri : uris) {
      const char* text = uri.c_str();
      dbus_message_iter_append_basic(&list, DBUS_TYPE_STRING, &text);
    }
    dbus_message_iter_close_container(&arguments, &list);
    const char* startup = "";
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &startup);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, kCallTimeoutMilliseconds, &error);
    shown = reply != nullptr;
    if (reply != nullptr) dbus_message_unref(reply);
    dbus_message_unref(call);
  }
  dbus_error_free(&error);
  // libdbus requires a private connection to be closed before its last reference is dropped.
  dbus_connection_close(connection);
  dbus_connection_unref(connection);
  return shown;
}

}  // namespace

bool RevealInFileViewer(const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return false;
  std::vector<std::string> uris;
  for (const auto& file : files) uris.push_back(FileURI(file));
  if (showItems(uris)) return true;
  // Only the first file counts here: for /a/x and /b/y the folder /a is opened.
  return LaunchWithDefaultApplication(std::filesystem::absolute(files.front()).parent_path().string());
}

}  // namespace systemshims

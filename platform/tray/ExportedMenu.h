// A status item's menu exported over com.canonical.dbusmenu, for a status notifier host to draw. The
// menu is read as it is at each showing (AboutToShow brings it up to date first); changes to its
// items are signalled as LayoutUpdated (rows come or go) or ItemsPropertiesUpdated (a row changed),
// and a row clicked in the host is handed to `choose`, as a click in the X11 tray's menu.
#pragma once

#include "platform/objc/Message.h"
#include "platform/tray/MenuTree.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class BusWriter;
class RunLoopTimer;
class SessionBus;

namespace tray {

class ExportedMenu {
 public:
  static constexpr const char* kPath = "/MenuBar";
  static constexpr const char* kInterface = "com.canonical.dbusmenu";

  ExportedMenu(SessionBus& bus, id statusItem, std::function<void(id menuItem)> choose);
  ~ExportedMenu();
  ExportedMenu(const ExportedMenu&) = delete;
  ExportedMenu& operator=(const ExportedMenu&) = delete;

  // Reads the menu again and signals what changed.
  void refresh();
  // Reading the menu later, once: for changes made to items while the host may show them.
  void refreshLater();

 private:
  using Value = std::variant<bool, std::int32_t, std::string, std::vector<std::uint8_t>>;
  using Properties = std::map<std::string, Value>;
  struct Node {
    id item = nullptr;  // retained; nil for the root
    id submenu = nullptr;  // not owned: the item's submenu, or the root menu
    Properties properties;
    std::vector<std::int32_t> children;
  };
  using Nodes = std::map<std::int32_t, Node>;

  DBusMessage* handle(DBusMessage* call);
  DBusMessage* getLayout(DBusMessage* call);
  DBusMessage* getGroupProperties(DBusMessage* call);
  DBusMessage* getProperty(DBusMessage* call);
  DBusMessage* event(DBusMessage* call);
  DBusMessage* eventGroup(DBusMessage* call);
  DBusMessage* aboutToShow(DBusMessage* call);
  DBusMessage* aboutToShowGroup(DBusMessage* call);
  DBusMessage* properties(DBusMessage* call);
  void perform(std::int32_t node, const std::string& kind);
  // Brings the menu up to date, reads it and signals what changed; whether the layout did. `opening`:
  // the host is about to show the top menu, whose delegate is told so first.
  bool update(bool opening);
  Nodes read();
  void add(Nodes& nodes, std::int32_t at, const std::vector<MenuEntry>& entries);
  std::int32_t idOf(id item);
  void writeLayout(BusWriter& into, std::int32_t node, int depth) const;
  static void writeProperties(BusWriter& into, const Properties& properties);
  static const char* signatureOf(const Value& value);
  static void write(BusWriter& into, const Value& value);
  void signal(const char* member, const std::function<void(BusWriter&)>& fill);

  SessionBus& bus_;
  id statusItem_;  // not owned
  std::function<void(id)> choose_;
  Nodes nodes_;
  std::map<id, std::int32_t> ids_;
  std::int32_t nextId_ = 1;
  std::uint32_t revision_ = 1;
  bool open_ = false;
  bool reading_ = false;  // the host shows the root menu
  id observer_ = nullptr;
  std::unique_ptr<RunLoopTimer> later_;
};

}  // namespace tray

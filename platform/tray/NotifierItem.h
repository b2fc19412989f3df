// One status item registered with the session bus's StatusNotifierWatcher (org.kde.StatusNotifierItem),
// on a connection of its own, with its menu exported beside it. A host draws its pictures, tool tip and
// menu; Activate and SecondaryActivate ask for the menu, which `popUp` shows.
#pragma once

#include "platform/objc/Message.h"
#include "platform/tray/IconPixmaps.h"

#include <dbus/dbus.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BusWriter;
class SessionBus;

namespace tray {

class ExportedMenu;

class NotifierItem {
 public:
  // The longest any call of the tray on the session bus waits.
  static constexpr int kCallTimeoutMilliseconds = 2000;

  struct Hooks {
    std::function<void(id menuItem)> choose;
    std::function<void(int x, int y)> popUp;
    std::function<std::optional<Rgb>()> foreground;  // what a template picture is drawn in, if announced
  };
  // nullptr when the bus cannot be reached or the watcher refuses the item.
  static std::unique_ptr<NotifierItem> make(id item, Hooks hooks);
  ~NotifierItem();

  // Registers again, with a watcher that took over; false when it refuses.
  bool registerItem();
  void imageChanged();
  void toolTipChanged();
  void menuChanged();

 private:
  NotifierItem(id item, Hooks hooks, std::unique_ptr<SessionBus> bus);
  DBusMessage* handle(DBusMessage* call);
  void readPictures();
  void signal(const char* member, const std::function<void(BusWriter&)>& fill = nullptr);
  static void writePixmaps(BusWriter& into, const std::vector<Pixmap>& pixmaps);
  void writeToolTip(BusWriter& into) const;
  std::string status() const;

  id item_;  // not owned: the item removes its back end's view of it before it goes
  Hooks hooks_;
  std::unique_ptr<SessionBus> bus_;
  std::unique_ptr<ExportedMenu> menu_;
  std::string name_;
  std::vector<Pixmap> icon_;
  std::string iconName_;   // the image's name where the bundle's icons folder has that icon, else ""
  std::string themePath_;  // that folder, where iconName_ is given
  std::vector<Pixmap> attentionIcon_;
  bool attention_ = false;
};

}  // namespace tray

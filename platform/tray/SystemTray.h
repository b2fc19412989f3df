// The back end that shows status items in the X11 system tray (XEmbed), on a connection of its own.
// With no tray host on the display the items still exist but show nothing (said once on standard
// error); a tray host that starts later takes them at once.
#pragma once

#include "platform/tray/BackEnd.h"
#include "platform/tray/IconPicture.h"

#include <memory>
#include <optional>

namespace tray {

class SystemTray : public BackEnd {
 public:
  // nullptr when there is no display.
  static std::unique_ptr<SystemTray> open();
  ~SystemTray() override;

  void added(id item) override;
  void imageChanged(id item) override;
  void toolTipChanged(id item) override;
  void menuChanged(id item) override;
  void popUp(id item, id menu) override;
  void removed(id item) override;
  bool showsItems() const override { return hasHost(); }

  // Whether a tray host owns the tray selection now.
  bool hasHost() const;
  // Pops up `menu` at (x, y) of the screen, for an item shown elsewhere; returns once it has closed.
  void popUpAt(id menu, int x, int y);
  // The same at the pointer.
  void popUpAtPointer(id menu);
  // The foreground colour the tray host announces; nothing without a host or an announcement.
  std::optional<Rgb> announcedForeground() const;

 private:
  struct Connection;
  explicit SystemTray(std::unique_ptr<Connection> connection);
  void serve();
  void dockAll();
  void serveQueuedLater();

  std::unique_ptr<Connection> connection_;
};

}  // namespace tray

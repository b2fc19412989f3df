// The Window menu's head: keeps one item per open window in the native Window menu, checked while
// its window is main, mixed while it is miniaturized, gone when it closes. The native menu is the
// only record of the list.
#pragma once

#include "platform/framework/gui/MenuItem.h"
#include "native/services/NSNotification.h"

#include <memory>
#include <string>
#include <vector>

namespace Cocoa {
class NotificationObserver;
class NSObject;
}  // namespace Cocoa

class MenuItemWindowMenu : public MenuItem {
 public:
  MenuItemWindowMenu();
  ~MenuItemWindowMenu() override;

  static std::string LocalizedText(const std::string& language);

 private:
  using Notification = std::shared_ptr<Cocoa::NSNotification>;

  // The submenu of the main menu's item titled like this head; nil when none.
  id windowsMenu() const;
  std::vector<id> Windows() const;
  void AddNewWindowItems(id menu, const std::vector<id>& windows);
  id FindMenuItemByTarget(id target) const;
  void SetStateOfMenuItemForTarget(id target, long state);

  void HandleDidBeginTracking(const Notification& notification);
  void HandleWindowDidBecomeMain(const Notification& notification);
  void HandleWindowDidResignMain(const Notification& notification);
  void HandleWindowMiniaturize(const Notification& notification);
  void HandleWindowWillClose(const Notification& notification);

  std::shared_ptr<Cocoa::NotificationObserver> observer;
  std::shared_ptr<Cocoa::NotificationObserver> windowClosingObserver;
  std::shared_ptr<Cocoa::NotificationObserver> windowDidBecomeMainObserver;
  std::shared_ptr<Cocoa::NotificationObserver> windowDidResignMainObserver;
  std::shared_ptr<Cocoa::NotificationObserver> windowMiniaturizeObserver;
};

// The back end of a desktop: each status item goes to the status notifier host (a StatusNotifierWatcher
// on the session bus with a host registered) when there is one, to the X11 system tray otherwise, and
// moves between them as the watcher comes and goes; the item itself keeps its menu and pictures, so
// nothing is lost on the way. With neither a host nor an X11 tray, the user is told once by a
// notification, which stands for the program: choosing it asks the application to reopen. The program
// goes on without its icon.
#pragma once

#include "platform/tray/BackEnd.h"
#include "platform/tray/NotifierItem.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

class RunLoopTimer;
class SessionBus;

namespace tray {

class SystemTray;

class NotifierTray : public BackEnd {
 public:
  // `bus` is nullptr without a session bus: then the X11 tray alone shows the items.
  NotifierTray(std::unique_ptr<SystemTray> x11, std::unique_ptr<SessionBus> bus);
  ~NotifierTray() override;

  void added(id item) override;
  void imageChanged(id item) override;
  void toolTipChanged(id item) override;
  void menuChanged(id item) override;
  void popUp(id item, id menu) override;
  void removed(id item) override;
  // On the status notifier host, or in the X11 tray.
  bool showsItems() const override;

 private:
  bool hostReady();
  // Puts every item where it belongs now.
  void placeAll(bool watcherChanged);
  void tellIfNowhere();
  NotifierItem::Hooks hooksFor(id item);
  // Runs `work` from the run loop soon, outside any bus message being handled.
  void later(std::function<void()> work);
  NotifierItem* notifier(id item) const;

  std::unique_ptr<SystemTray> x11_;
  std::unique_ptr<SessionBus> bus_;
  std::map<id, std::unique_ptr<NotifierItem>> items_;  // nullptr: in the X11 tray
  std::deque<std::function<void()>> pending_;
  std::unique_ptr<RunLoopTimer> later_;
  bool toldNowhere_ = false;
};

}  // namespace tray

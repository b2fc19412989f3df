// The application object: the program has no main window and lives in a status item. It runs the
// start-up and shutdown steps, builds the status item with its menu, answers the menu's choices and
// keeps the status item current for the engine.
#pragma once

#include "engine/EngineApp.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/loop/Timer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cocoa {
class NSMenu;
class NSMenuItem;
}  // namespace Cocoa

class App : public Application, public EngineApp {
 public:
  App();
  ~App() override;

  void Event_Close() override;
  void Event_EnableMenuItems() override;
  void Event_Open() override;
  bool Event_UnhandledException(const RuntimeException& error) override;
  // The preferences window comes forward: the way in where no tray shows the status item.
  bool Event_Reopen() override;

  void UpdateLastChecked() override;
  void UpdateStatusIcon(bool newItems) override;
  // "Pause" while the check timer runs, "Resume" while it is off, after every call.
  void SetTimerStatus() override;
  void UpdateRecentMenu() override;
  void ShowTrouble(const std::string& text) override;

  // The one application object; raises NilObjectException when there is none.
  static App& Current();

  // The title of the status menu's Pause/Resume item.
  std::string TimerStatusTitle() const;

 private:
  // Shows the preferences window in front, taking activation from whichever application has it.
  void ShowPreferences();
  void CreateStatusItem();
  void StatusItemHandler(const std::shared_ptr<Cocoa::NSMenuItem>& item);
  std::shared_ptr<Cocoa::NSMenu> HelpMenu();
  // Gathers the recent items and the title and link of each line the Recent menu shows for them.
  void ReadRecentItems();
  // The Recent menu of what ReadRecentItems read.
  std::shared_ptr<Cocoa::NSMenu> RecentMenu();
  void RemoveStatusItem();

  std::shared_ptr<Cocoa::NSMenuItem> MenuLastChecked;
  std::shared_ptr<Cocoa::NSMenuItem> MenuTimerStatus;
  // The line under "Last Update" that tells what keeps the engine from its work; nil when nothing does.
  std::shared_ptr<Cocoa::NSMenuItem> MenuTrouble;
  std::shared_ptr<Dictionary> RecentFeeditems;
  std::vector<std::pair<std::string, std::string>> RecentLines;
  // The Recent menu last put in the status menu.
  std::shared_ptr<Cocoa::NSMenu> RecentShown;
  // Shows the preferences window on the next pass, for Reopen.
  Timer PreferencesSoon;
};

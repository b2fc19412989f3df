// What the engine sees of the application object: the operations through which a check updates the
// status item, and the state it shares with the application. The application object derives from
// it; the one instance registers itself on construction.
#pragma once

#include <memory>
#include <string>

namespace Cocoa {
class NSStatusItem;
}

class EngineApp {
 public:
  EngineApp();
  virtual ~EngineApp();
  EngineApp(const EngineApp&) = delete;
  EngineApp& operator=(const EngineApp&) = delete;

  // Stamps the status menu's "Last Update: " item with the current time.
  virtual void UpdateLastChecked() = 0;
  // Sets the status item's picture and tool tip.
  virtual void UpdateStatusIcon(bool newItems) = 0;
  // Pauses or resumes the check timer and retitles the Pause/Resume item.
  virtual void SetTimerStatus() = 0;
  // Rebuilds the Recent submenu.
  virtual void UpdateRecentMenu() = 0;
  // Shows what keeps the engine from its work as a line of the status menu; "" removes the line.
  virtual void ShowTrouble(const std::string& text) = 0;

  // The status item; nil until the application has made it.
  std::shared_ptr<Cocoa::NSStatusItem> GurkStatus;
  // Set when a check recognises a new item; cleared only by "Mark as Read".
  bool HasNewItems = false;

  // The registered instance; raises NilObjectException when there is none.
  static EngineApp& Current();
};

// The base of the program's windows with a kept frame and a native toolbar. When the window opens it
// raises Settings (where the subclass names the frame and the toolbar), keeps the frame under
// PrefFrameName, builds the toolbar PrefToolbarName and raises ConstructToolbar with it (True attaches
// it), then raises Open. Toolbar item actions arrive as ToolbarActions.
#pragma once

#include "platform/framework/gui/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace Cocoa {
class NSMenuItem;
}
namespace CocoaToolbar {
class NSToolbar;
}

class WindowPro : public Window {
 public:
  std::function<void()> Settings;
  std::function<bool(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar)> ConstructToolbar;
  std::function<void(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item)> ToolbarActions;

  virtual void Event_Settings() {
    if (Settings) Settings();
  }
  virtual bool Event_ConstructToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) {
    return ConstructToolbar ? ConstructToolbar(toolbar) : false;
  }
  virtual void Event_ToolbarActions(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) {
    if (ToolbarActions) ToolbarActions(identifier, item);
  }

  // The opening sequence; an exception ends it where it is raised, before Open.
  void Event_Open() override;
  // Keeps the frame, then raises Close; the toolbar stays.
  void Event_Close() override;

 protected:
  // Empty: the frame is not kept.
  std::string PrefFrameName;
  // Empty: no toolbar.
  std::string PrefToolbarName;

  // The platform's steps of the opening.
  virtual void keepFrameUnder(const std::string& name);
  virtual void attachToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar);

 private:
  void ToolbarActionsDelegate(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item);

  // Built at the opening and kept, attached or not.
  std::shared_ptr<CocoaToolbar::NSToolbar> Toolbar;
};

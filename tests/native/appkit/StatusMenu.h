// An application-shaped status menu built through the menu wrappers, three levels deep:
// Check Now, -, Last Update: never (disabled), Pause, -, Recent > {links, tag 15, tool tip = link},
// Mark as Read, -, Help > {Check for Updates, -, More > {Deep Item (tag 7)}}, Quit.
#pragma once

#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"

#include <memory>
#include <string>
#include <vector>

namespace appkit_test {

struct StatusMenu {
  std::shared_ptr<Cocoa::NSMenu> top;
  std::shared_ptr<Cocoa::NSMenu> help;
  std::shared_ptr<Cocoa::NSMenu> more;
  std::shared_ptr<Cocoa::NSMenu> recent;
  std::shared_ptr<Cocoa::NSMenuItem> recentHead;
};

// An item as the application makes it: the title-action-key form with empty texts, then its values.
std::shared_ptr<Cocoa::NSMenuItem> item(const std::string& title, long tag = 0, const std::string& toolTip = "");
// A Recent-like submenu: one item per link, each tagged 15 with the link as its tool tip.
std::shared_ptr<Cocoa::NSMenu> recentMenu(const std::vector<std::string>& links);
StatusMenu statusMenu();

}  // namespace appkit_test

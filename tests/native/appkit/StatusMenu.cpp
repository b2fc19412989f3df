/*
 * Builds the sample menu that the status item tests share, from small helpers that make an item, a
 * submenu's head and a list of links. Submenus are created first and hung into their parents
 * through heads. Titles, tags and row order are relied on by the tests.
 */
#include "tests/native/appkit/StatusMenu.h"

namespace appkit_test {

using Cocoa::NSMenu;
using Cocoa::NSMenuItem;

std::shared_ptr<NSMenuItem> item(const std::string& title, long tag, const std::string& toolTip) {
  auto made = NSMenuItem::Make("", "", "");
  made->Title(title);
  made->Tag(tag);
  // Skipped when empty, leaving the item's tool tip untouched.
  if (!toolTip.empty()) made->ToolTip(toolTip);
  return made;
}

namespace {

// The head keeps item()'s default tag of 0.
std::shared_ptr<NSMenuItem> head(const std::shared_ptr<NSMenu>& parent, const std::string& title,
                                 const std::shared_ptr<NSMenu>& submenu) {
  auto made = item(title);
  made->Submenu(submenu);
  parent->Append(made);
  return made;
}

}  // namespace

std::shared_ptr<NSMenu> recentMenu(const std::vector<std::string>& links) {
  auto menu = NSMenu::Make("Recent");
  // The title is what follows the last slash: a link ending in "/two" becomes "two". Without a
  // slash, npos + 1 wraps to 0 and the whole link is used.
  for (const auto& link : links) menu->Append(item(link.substr(link.rfind('/') + 1), 15, link));
  return menu;
}

StatusMenu statusMenu() {
  // `recentHead` stays null until the Recent row is appended.
  StatusMenu made{NSMenu::Make(), NSMenu::Make("Help"), NSMenu::Make("More"),
                  recentMenu({"https://example.org/one", "https://example.org/two"}), nullptr};
  made.more->Append(item("Deep Item", 7, "deep"));
  made.help->Append(item("Check for Updates", 3));
  made.help->Append(NSMenuItem::CreateSeparatorItem());
  head(made.help, "More", made.more);

  made.top->Append(item("Check Now", 1));
  made.top->Append(NSMenuItem::CreateSeparatorItem());
  auto lastUpdate = item("Last Update: never", 2);
  made.top->Append(lastUpdate);
  lastUpdate->Enabled(false);
  made.top->Append(item("Pause", 4));
  made.top->Append(NSMenuItem::CreateSeparatorItem());
  made.recentHead = head(made.top, "Recent", made.recent);
  made.top->Append(item("Mark as Read", 5));
  made.top->Append(NSMenuItem::CreateSeparatorItem());
  head(made.top, "Help", made.help);
  made.top->Append(item("Quit", 9));
  return made;
}

}  // namespace appkit_test

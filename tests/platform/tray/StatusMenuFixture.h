// An application-shaped status menu and a target that records what reaches its menuAction:, wired
// as the status item's owner wires it (every item of the tree, at any depth, to one target).
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tray_test {

struct Choice {
  id sender;
  std::string title;
  long tag;
  std::string toolTip;
};

// The menuAction: calls received by every target since the last clear.
std::vector<Choice>& choices();

// A new target object (+1) of a run-time class answering menuAction:.
id makeTarget();

id menuItem(const std::string& title, long tag = 0, const std::string& toolTip = "");
id separator();
// A new autoreleased menu of `items`; `title` empty for the top menu.
id menu(const std::string& title, const std::vector<id>& items);
void attachSubmenu(id parent, const std::string& headTitle, id submenu);
// The item of `menu` with `title` (nullptr when there is none).
id itemTitled(id menu, const std::string& title);

// Check Now, -, Last Update: - (disabled), Pause, -, Recent > {two links, tag 15}, Mark as Read, -,
// Help > {Check for Updates, -, More > {Deep Item}}, Quit.
id applicationMenu();
id recentMenu(const std::vector<std::string>& titles);

// A 16 x 16 picture of class `kind` (an NSImage class): its top `opaqueRows` rows opaque in the colour,
// the rest transparent.
id filledImage(Class kind, std::uint8_t red, std::uint8_t green, std::uint8_t blue, int opaqueRows);
// An NSImage class whose pictures are marked as templates.
Class templateImageClass();

// The shared application with no icon window of its own, and the status bar installed; answers NSApp.
id startApplicationWithStatusBar();
// A status item of the shared status bar showing applicationMenu(), wired to a new target of its own;
// the choices are cleared.
struct StatusItemWithMenu {
  id item = nullptr;
  id target = nullptr;  // +1
  id top = nullptr;
};
StatusItemWithMenu addStatusItemWithMenu();
// Removes the item from the bar and releases its target.
void removeStatusItem(StatusItemWithMenu& shown);

// Points every item of `menu` and its submenus at `target` with the action menuAction:.
void wire(id menu, id target);

}  // namespace tray_test

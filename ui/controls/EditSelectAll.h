// Menu items found by name: the first item named so among a menu's descendants, depth first, and the
// Edit > Select All item ("EditSelectAll") of the menu bar that shows for a window (the window's own,
// else the application's). nullptr when there is none, and for an item of that name of another class.
#pragma once

#include <memory>
#include <string>

class CocoaMenuItemSelectAll;
class MenuItem;
class Window;

std::shared_ptr<MenuItem> MenuItemNamed(const MenuItem& parent, const std::string& name);
std::shared_ptr<CocoaMenuItemSelectAll> EditSelectAll(const Window* window);

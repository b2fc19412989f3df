// The application's menu bar: File, Edit, View, Window and Help, built from the menu bar's table
// when it is made. The Help menu's Debug item starts hidden.
#pragma once

#include "platform/framework/gui/MenuItem.h"

#include <memory>
#include <span>

class HelpMenuItemDebug;
struct MenubarRow;

class MainMenubar : public MenuItem {
 public:
  // The menu bar, built on the first call; a build that fails leaves none, so the next call
  // builds afresh.
  static std::shared_ptr<MainMenubar> Shared();

  // Builds the five menus in order; the first exception ends it and propagates.
  virtual void Constructor();
  // File, Edit, View, Window and Help.
  virtual void Untitled0();
  virtual void Untitled1();
  virtual void Untitled2();
  virtual void Untitled3();
  virtual void Untitled4();

 private:
  // Makes each row's item, sets it up in the table's order and appends it to the menu that its
  // parent names, looked up by name for every row.
  void build(std::span<const MenubarRow> rows);
};

// The Debug item of the application's menu bar (named "HelpDebug"); nullptr when the application,
// its menu bar or the item is missing.
std::shared_ptr<HelpMenuItemDebug> HelpDebug();

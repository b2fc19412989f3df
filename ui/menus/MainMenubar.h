// The application's menu bar: File, Edit, View, Window and Help. For now File holds Quit and Help
// holds the hidden Debug item only.
#pragma once

#include "platform/framework/MenuItem.h"

#include <memory>

class MainMenubar : public MenuItem {
 public:
  MainMenubar();
  // The menu bar, made on the first call.
  static std::shared_ptr<MainMenubar> Shared();
};

// The Help menu's Debug item (named "HelpDebug").
std::shared_ptr<MenuItem> HelpDebug();

// The preferences window. For now it opens with its title only.
#pragma once

#include "platform/framework/Window.h"

#include <memory>

class wndPreferences : public Window {
 public:
  wndPreferences();
  // The open preferences window, or a new one.
  static std::shared_ptr<wndPreferences> Implicit();
};

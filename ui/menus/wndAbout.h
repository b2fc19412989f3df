// The About window. For now it opens with its title only.
#pragma once

#include "platform/framework/Window.h"

#include <memory>

class wndAbout : public Window {
 public:
  wndAbout();
  // The open About window, or a new one.
  static std::shared_ptr<wndAbout> Implicit();
};

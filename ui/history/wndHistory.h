// The history window (the feed reader). For now it opens with its title only.
#pragma once

#include "platform/framework/Window.h"

#include <memory>

class wndHistory : public Window {
 public:
  wndHistory();
  // The open history window, or a new one.
  static std::shared_ptr<wndHistory> Implicit();
};

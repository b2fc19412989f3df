// The implicit instance of a window class: the window of that class made by an earlier call and not
// closed since (open, or not shown yet), or a new one when there is none.
#pragma once

#include "platform/framework/gui/Window.h"

#include <memory>

template <typename W>
std::shared_ptr<W> ImplicitWindow() {
  static std::weak_ptr<W> open;
  auto window = open.lock();
  if (!window || window->Closed()) {
    window = std::make_shared<W>();
    open = window;
  }
  return window;
}

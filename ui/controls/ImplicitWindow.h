// The implicit instance of a window class: the open window of that class, or a new one when none
// is open.
#pragma once

#include "platform/framework/Window.h"

#include <memory>

template <typename W>
std::shared_ptr<W> ImplicitWindow() {
  static std::weak_ptr<W> open;
  auto window = open.lock();
  if (!window || !window->IsOpen()) {
    window = std::make_shared<W>();
    open = window;
  }
  return window;
}

// A test's framework window, closed when the guard goes: an open window stays on the screen, in the
// list of open windows, drawing and taking events, after its last holder has gone.
#pragma once

#include "platform/framework/gui/Window.h"

#include <memory>

namespace gui_testing {

struct ClosesAtEnd {
  std::shared_ptr<Window> window;
  // Its handlers may hold the test's locals, gone by now; nothing refuses the close.
  ~ClosesAtEnd() {
    window->CancelClose = nullptr;
    window->OnClose = nullptr;
    window->Close();
  }
};

}  // namespace gui_testing

// A pointer device of the compositor's seat, made through wlroots' virtual-pointer protocol. A
// headless compositor has no input device: its seat then offers clients no pointer, and the
// compositor's own cursor (moved and pressed over its IPC) reaches no window until one exists.
#pragma once

struct wl_display;
struct wl_proxy;

namespace wayland_testing {

class VirtualPointer {
 public:
  // Connects to $WAYLAND_DISPLAY; a test failure when the compositor offers no virtual pointers.
  VirtualPointer();
  ~VirtualPointer();
  VirtualPointer(const VirtualPointer&) = delete;
  VirtualPointer& operator=(const VirtualPointer&) = delete;

  bool made() const { return pointer_ != nullptr; }

 private:
  wl_display* display_ = nullptr;
  wl_proxy* manager_ = nullptr;
  wl_proxy* pointer_ = nullptr;
};

}  // namespace wayland_testing

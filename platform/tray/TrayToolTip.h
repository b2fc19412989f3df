// The tool tip of a tray icon: a small undecorated window with the text's lines, shown while the
// pointer is over the icon.
#pragma once

#include "platform/tray/ScreenArea.h"

#include <X11/Xlib.h>

#include <string>

namespace tray {

class TrayToolTip {
 public:
  explicit TrayToolTip(Display* display);
  ~TrayToolTip();
  TrayToolTip(const TrayToolTip&) = delete;
  TrayToolTip& operator=(const TrayToolTip&) = delete;

  // Shows `text` (lines separated by line breaks) beside `icon`; an empty text hides the tip.
  void show(const std::string& text, ScreenArea icon);
  void hide();
  bool shown() const { return shown_; }
  // Handles an event for the tip's window; answers whether it was one.
  bool handle(const XEvent& event);

 private:
  void draw();

  Display* display_;
  Window window_;
  std::string text_;
  int width_ = 1;
  int height_ = 1;
  bool shown_ = false;
};

}  // namespace tray

// A rectangle on the X screen (origin at the top left, in pixels).
#pragma once

namespace tray {

struct ScreenArea {
  int x, y, width, height;

  // Where something of `width` x `height` goes next to this area: below it, or above it when there is
  // no room below, kept on a screen of `screenWidth` x `screenHeight`.
  ScreenArea beside(int w, int h, int screenWidth, int screenHeight) const;
};

}  // namespace tray

/*
 * Computes where a box such as a menu goes beside an area.
 */
#include "platform/tray/ScreenArea.h"

#include <algorithm>

namespace tray {

ScreenArea ScreenArea::beside(int w, int h, int screenWidth, int screenHeight) const {
  // The inner `max` keeps the upper bound from falling below 0 when the box is wider than the
  // screen.
  int left = std::clamp(x, 0, std::max(0, screenWidth - w));
  int below = y + height;
  // With y 1060, height 20, h 300 and a screen 1080 high, below is 1080, so top becomes 760.
  int top = below + h <= screenHeight ? below : std::max(0, y - h);
  return {left, top, w, h};
}

}  // namespace tray

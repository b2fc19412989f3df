/*
 * Paints a gradient as adjacent one-colour lines, each channel blended on its own, alpha included.
 */
#include "common/GraphicExtensions.h"

#include <cstdint>

namespace GraphicExtensions {

namespace {

std::uint8_t mixed(std::uint8_t from, std::uint8_t to, double a, double b) {
  // The cast drops the fraction: from 0 to 255 at the middle of three lines gives 127.
  return static_cast<std::uint8_t>(static_cast<int>(to * a + from * b));
}

}  // namespace

void DrawGradient(Graphics& g, Color fromColor, Color toColor, int width, int height, int left, int top,
                  bool vertical) {
  if (width <= 0 || height <= 0) return;
  const int lines = vertical ? height : width;
  // The first line stands at 0 and the last at lines - 1, hence one step fewer than lines; a
  // single line uses 1 to avoid dividing by zero and gets fromColor.
  const double steps = lines > 1 ? lines - 1 : 1;
  for (int i = 0; i < lines; ++i) {
    const double a = i / steps;
    const double b = (steps - i) / steps;
    g.ForeColor = {mixed(fromColor.Red, toColor.Red, a, b), mixed(fromColor.Green, toColor.Green, a, b),
                   mixed(fromColor.Blue, toColor.Blue, a, b), mixed(fromColor.Alpha, toColor.Alpha, a, b)};
    if (vertical) g.DrawLine(left, top + i, left + width - 1, top + i);
    else g.DrawLine(left + i, top, left + i, top + height - 1);
  }
}

}  // namespace GraphicExtensions

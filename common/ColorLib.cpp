/*
 * Turns hue, saturation and lightness into two levels p and q, samples them at three hues a third
 * of a turn apart, and scales the results to bytes.
 */
#include "common/ColorLib.h"

#include <algorithm>
#include <cstdint>

namespace ColorLib {

namespace {

std::uint8_t component(double fraction) {
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(255 * fraction), 0, 255));
}

}  // namespace

double Hue2RGB(double p, double q, double t) {
  // A single turn is added or removed, so t must lie within -1 to 2.
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 1.0 / 2) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

Color HSL(double hue, double saturation, double lightness, double opacity) {
  const double s = saturation / 100;
  const double l = lightness / 100;
  double red = l;
  double green = l;
  double blue = l;
  if (s != 0) {
    // Saturation 100 and lightness 50 give q = 1 and p = 0, so hue 0 yields pure red.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    red = Hue2RGB(p, q, hue / 360 + 1.0 / 3);
    green = Hue2RGB(p, q, hue / 360);
    blue = Hue2RGB(p, q, hue / 360 - 1.0 / 3);
  }
  return {component(red), component(green), component(blue), component((100 - opacity) / 100)};
}

}  // namespace ColorLib

// Colours from hue, saturation and lightness.
#pragma once

#include "platform/framework/runtime/Color.h"

namespace ColorLib {

// Hue in degrees (0-360), saturation, lightness and opacity in percent; each component truncated
// toward zero. Opacity 100 is opaque.
Color HSL(double hue, double saturation, double lightness, double opacity);
// One channel (0-1) of the hue `t` between the levels p and q.
double Hue2RGB(double p, double q, double t);

}  // namespace ColorLib

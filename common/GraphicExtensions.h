// Drawing helpers on the framework's graphics.
#pragma once

#include "platform/framework/runtime/Color.h"
#include "platform/framework/gui/Graphics.h"

namespace GraphicExtensions {

// Fills the rectangle with a linear gradient drawn line by line: the first line has exactly
// `fromColor`, the last exactly `toColor`, every line lies inside the rectangle. `vertical`: the
// colour changes from top to bottom. The last line's colour stays the graphics' ForeColor. An
// empty or negative rectangle draws nothing.
void DrawGradient(Graphics& g, Color fromColor, Color toColor, int width, int height, int left, int top,
                  bool vertical);

}  // namespace GraphicExtensions

// The keyboard focus ring for views whose GNUstep class draws none (segmented controls, our own
// views): the theme's ring around a rectangle while the view is the key window's first responder.
#pragma once

#include "platform/framework/gui/AppKitTypes.h"

namespace appkit {

// Whether `view` has the keyboard: the first responder of the key window.
bool hasKeyboardFocus(id view);
// Draws the theme's focus ring around `rect` of `view`, the view being drawn, while it has the keyboard.
void drawFocusRing(id view, Rect rect);
// Marks `view` for redrawing once it has taken or given up the keyboard (`accepted`); answers `accepted`.
BOOL redrawForFocus(id view, BOOL accepted);
// A subclass named `name` of the view class `superclass` that draws the ring around its bounds.
Class focusRingClass(const char* name, const char* superclass);

}  // namespace appkit

// Tabs across the top of a tab view drawn flat, as current desktops draw them: square tabs in a thin
// border, the chosen one in the page's colour and open into the page's box below it, the others in
// the control colour with their labels dimmed. The theme class takes these as its tab methods; tab
// views of the other kinds keep GNUstep's drawing.
#pragma once

#include "platform/framework/gui/AppKitTypes.h"

namespace appkit {

// -tabHeightForType:
double flatTabHeight(id theme, SEL selector, unsigned type);
// -tabViewContentRectForBounds:tabViewType:tabView:
Rect flatTabContentRect(id theme, SEL selector, Rect bounds, unsigned type, id tabView);
// -drawTabViewRect:inView:withItems:selectedItem:
void drawFlatTabs(id theme, SEL selector, Rect clip, id tabView, id items, id selected);

}  // namespace appkit

// Scrollers show a knob in a trough and no arrow buttons, as current desktops draw them. GNUstep's
// theme engine only chooses where the arrows go, so each scroller is told to have none when made.
#pragma once

namespace appkit {

void makeScrollersArrowless();

}  // namespace appkit

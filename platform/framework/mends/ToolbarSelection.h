// GNUstep turns the button of a toolbar's selected item on but draws it as the others: the selected
// item of a toolbar whose items select (a page switcher) shows on a darker rounded ground.
#pragma once

namespace appkit {

// Later calls do nothing.
void installToolbarSelection();

}  // namespace appkit

// A default button shows its caption alone, as current desktops show it: GNUstep puts a return-arrow
// picture beside the caption of every button whose key is Return, message boxes' included.
#pragma once

namespace appkit {

void showDefaultButtonsPlain();

}  // namespace appkit

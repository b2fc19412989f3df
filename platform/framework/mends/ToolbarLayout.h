// GNUstep shares the room a toolbar's items leave among its flexible spaces and rounds each share
// up, so two spaces sharing an odd width came out a point wider than the toolbar together, which
// then hid its last item behind the overflow button. After GNUstep's share-out, an overrun of at
// most a point per flexible space is taken back from the spaces, last first.
#pragma once

namespace appkit {

// Later calls do nothing.
void installToolbarLayout();

}  // namespace appkit

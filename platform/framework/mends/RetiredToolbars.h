// GNUstep keeps every toolbar for the life of the process, keeps all toolbars of one identifier in
// step (an item inserted into or removed from one is inserted into or removed from each) and takes
// a new toolbar's settings from one of them. A retired toolbar, whose owner has gone, leaves that
// group and forgets its delegate without being rebuilt (setting its delegate would rebuild it, and
// with it every toolbar of its identifier).
#pragma once

#include "platform/objc/Message.h"

namespace appkit {

// Later calls do nothing.
void installRetiredToolbars();
void retireToolbar(id toolbar);

}  // namespace appkit

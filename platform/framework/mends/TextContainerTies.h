// GNUstep's text view keeps its container unretained while the container retains the view. A view
// that built its own text network gives that retain back and lets the network go when it lets the
// container go or when it is deallocated, while the network's container still names the view: the
// container's release then falls on a view that no longer counts it, and a deallocating view retains
// itself for a release that never makes it free again. Here a view and its container are untied at
// both ends with the old network kept until both ends are let go, the view's retain given back by
// its own network is taken again first, and a deallocating view is untied this way before GNUstep's
// dealloc runs, so it is freed. A container no layout manager owns is kept for the view while they
// are tied, its retain on the view given back likewise, so neither keeps the other alive; and so is
// the container of a storage that a view which built its own network retains as its own. A view left
// without a layout manager stops its insertion point's timer, which GNUstep would leave holding it.
#pragma once

#include "platform/objc/Message.h"

namespace appkit {

// Later calls do nothing.
void installTextContainerTies();
// Gives `view` the container `container` (nil: none), untying the one it had at both ends and
// taking `container` from any other view it was tied to; installs the ties first.
void setTextContainer(id view, id container);

}  // namespace appkit

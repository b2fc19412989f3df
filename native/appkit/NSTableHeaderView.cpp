/*
 * Allocates and initialises a native table header view for its wrapper.
 */
#include "native/appkit/NSTableHeaderView.h"

namespace Cocoa {

NSTableHeaderView::NSTableHeaderView() : NSObject(Initialize(Allocate("NSTableHeaderView")), true) {}

}  // namespace Cocoa

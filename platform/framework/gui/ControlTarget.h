// The one native target and delegate of the toolkit's AppKit controls: actions and text changes
// reach the RectControl owning the sender.
#pragma once

#include "platform/objc/Message.h"

// The shared object to set as target (with action "action:") and as text delegate.
id ControlTarget();
// A new view of `viewClass`, width x height, with the shared target and action where it has them.
id NewControlView(Class viewClass, double width, double height);
// A new scroll view of the toolkit's lists and texts, width x height, whose vertical scroller shows
// only while the document does not fit (GNUstep draws a scroller with nothing to scroll as a solid
// dark column); a text document keeps at least its visible height at every size.
id NewScrollView(double width, double height);

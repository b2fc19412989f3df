// The one native target and delegate of the toolkit's AppKit controls: actions and text changes
// reach the RectControl owning the sender.
#pragma once

#include "platform/objc/Message.h"

// The shared object to set as target (with action "action:") and as text delegate.
id ControlTarget();
// A new view of `viewClass`, width x height, with the shared target and action where it has them.
id NewControlView(Class viewClass, double width, double height);

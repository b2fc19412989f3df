// The toolkit's own NSView subclasses: each routes drawing, mouse, key and focus events to the
// RectControl owning the view. Built once per name at run time.
#pragma once

#include "platform/objc/Message.h"

// A subclass of NSView named `name`; `flipped` chooses a top-left origin for the view's drawing.
Class EventViewClass(const char* name, bool flipped);

// The mouse event being handled by one of these views, or nil.
id CurrentMouseEvent();

// One tracking rectangle over the view's bounds, owned by the view (mouseEntered:/mouseExited:):
// renew it whenever the view moves to a window or changes size, and forget it as the view goes.
void RenewTrackingRect(id view);
void ForgetTrackingRect(id view);

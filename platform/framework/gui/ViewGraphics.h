// A Graphics on a view while it draws (inside drawRect:): the cairo context of GNUstep's focused
// view, moved so that (0, 0) is the view's top-left corner.
#pragma once

#include "platform/framework/gui/Graphics.h"
#include "platform/objc/Message.h"

#include <memory>

// Throws UnsupportedOperationException when the current graphics context is not a cairo one.
std::unique_ptr<Graphics> ViewGraphics(id view);

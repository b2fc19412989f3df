// Views drawn dimmed: after a view's own drawing, a wash of the window's background colour over what
// it drew. The view stays enabled: it takes clicks and keys as before.
#pragma once

#include "platform/objc/Message.h"

#include <functional>

namespace appkit {

// From now on each drawing of `view` ends with the wash whenever `dimmed()` answers true. The
// view's class draws through a wrapper of its own drawRect: from then on; views of that class that
// were never named here draw as before.
void drawDimmedWhen(id view, std::function<bool()> dimmed);
// Takes `view` off the list; its drawing stays as it is.
void forgetDimmed(id view);
// Marks `view` for redrawing once it may have to draw otherwise, with the field editor of its text
// when that is being edited: the field editor draws dimmed while the control it edits does.
void redrawDimmed(id view);

}  // namespace appkit

// Whether an event can start a drag.
#pragma once

#include <memory>

namespace Cocoa {

class NSEvent;

// GNUstep's drag loop runs until the button that started the drag goes up, and waits for ever for a
// release that never comes: only a mouse-down or mouse-dragged event whose button the server still
// holds down can start one.
bool StartsADrag(const std::shared_ptr<NSEvent>& event);

}  // namespace Cocoa

// The receiver of a message that draws or reads the drawing state: GNUstep keeps the state (the
// default line settings too) in the current graphics context and crashes without one.
#pragma once

#include "platform/objc/Message.h"

namespace Cocoa {

// `receiver` while a graphics context is current, else nil: sent to nil, a drawing message draws
// nothing and a getter answers 0.
::id whileDrawing(::id receiver);
inline ::id whileDrawing(Class receiver) { return whileDrawing(objc::asId(receiver)); }

}  // namespace Cocoa

/*
 * Lets a drawing message reach its receiver only while a graphics context is current.
 */
#include "native/graphics/DrawingFocus.h"

#include "native/core/ClassNames.h"

namespace Cocoa {

::id whileDrawing(::id receiver) {
  return objc::send<::id, "currentContext">(NSClassFromString("NSGraphicsContext")) != nullptr ? receiver : nullptr;
}

}  // namespace Cocoa

/*
 * Wraps the shared object answered by "null", without claiming ownership.
 */
#include "native/foundation/NSNull.h"

#include "native/core/ClassNames.h"

namespace Cocoa {

NSNull::NSNull() : NSObject(objc::send<::id, "null">(NSClassFromString("NSNull")), false) {}

}  // namespace Cocoa

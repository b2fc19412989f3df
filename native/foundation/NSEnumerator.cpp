/*
 * Passes both calls to the native enumerator, which holds the position, so AllObjects covers what
 * earlier NextObject calls left over.
 */
#include "native/foundation/NSEnumerator.h"

#include "native/core/Wrapping.h"
#include "native/foundation/NSArray.h"

namespace Cocoa {

::id NSEnumerator::NextObject() const { return objc::send<::id, "nextObject">(Id()); }

std::shared_ptr<NSArray> NSEnumerator::AllObjects() const {
  return wrapOrNil<NSArray>(objc::send<::id, "allObjects">(Id()));
}

}  // namespace Cocoa

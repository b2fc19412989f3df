/*
 * Registers the URL and process-information wrappers under their native class names, once, in a
 * local static's initialiser.
 */
#include "native/services/URLProcessWrappers.h"

#include "native/core/WrapperFactory.h"
#include "native/services/NSProcessInfo.h"
#include "native/services/NSURL.h"

namespace Cocoa {

void RegisterURLProcessWrappers() {
  static const bool registered = [] {
    RegisterWrapper<NSURL>("NSURL");
    RegisterWrapper<NSProcessInfo>("NSProcessInfo");
    return true;
  }();
  (void)registered;
}

}  // namespace Cocoa

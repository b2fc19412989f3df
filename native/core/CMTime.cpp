/*
 * Calls the C function through a pointer cast to its signature, which takes the 24-byte CMTime by
 * value.
 */
#include "native/core/CMTime.h"

#include "platform/framework/runtime/SymbolRegistry.h"

namespace Cocoa {

double CMTimeGetSeconds(CMTime time) {
  auto function = reinterpret_cast<double (*)(CMTime)>(SymbolRegistry::Function("CoreMedia.framework", "CMTimeGetSeconds"));
  return function(time);
}

}  // namespace Cocoa

// Conversions shared by the AppKit wrappers, besides the general ones.
#pragma once

#include "native/core/Wrapping.h"

#include <cstdint>

namespace Cocoa {

// A window-ordering mode of the platform's numbering (above 1, below -1, out 0) as GNUstep numbers it.
template <class Mode>
objc::NativeEnum nativeOrdering(Mode mode) {
  switch (static_cast<std::int64_t>(mode)) {
    case 1:
      return 0;
    case -1:
      return 1;
    default:
      return 2;
  }
}

// A message of newer systems that this platform may not answer: nothing is sent to a receiver that
// does not answer it, and R's zero is the answer.
template <class R, objc::Name N, class... A>
R sendIfAnswered(::id receiver, A... args) {
  if (!objc::responds(receiver, objc::sel<N>())) return R();
  return objc::send<R, N>(receiver, args...);
}

}  // namespace Cocoa

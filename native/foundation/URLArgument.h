// A URL given to the Foundation wrappers that read or make what a URL names. The URL wrapper is
// built above this library, so their constructors are templates over it, made where it is visible,
// that hand its native object on in this form.
#pragma once

#include "native/core/NSObject.h"

#include <memory>

namespace Cocoa {

class NSURL;

struct URLArgument {
  // nullptr for an absent URL; its reference is nil for a wrapper of nil.
  std::shared_ptr<NSObject> url;
};

}  // namespace Cocoa

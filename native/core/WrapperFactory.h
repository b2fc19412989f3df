// The most specific wrapper of a native reference whose class shows only at run time. Each wrapper
// class registers the native class it wraps; an object of an unregistered class gets the wrapper
// of its nearest registered superclass, and one that reaches "NSObject" a plain Cocoa::NSObject.
// The classes that may have a wrapper of their own are a closed list: a registration for any
// other class (a colour space, a status item) is left out.
#pragma once

#include "native/core/NSObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Cocoa {

using WrapperMaker = std::function<std::shared_ptr<NSObject>(::id reference, bool hasOwnership)>;

// "NSObject" itself is the root's and cannot be registered; a class outside the list is ignored.
void RegisterWrapper(const std::string& nativeClassName, WrapperMaker make);

template <class Wrapper>
void RegisterWrapper(const std::string& nativeClassName) {
  RegisterWrapper(nativeClassName,
                  [](::id reference, bool hasOwnership) { return std::make_shared<Wrapper>(reference, hasOwnership); });
}

// The wrapper made with (reference, hasOwnership), or nullptr (nothing retained or released) for
// nil, for a class chain without a registered name, and for the root class when
// specificWrapperOnly is true.
std::shared_ptr<NSObject> NSObjectFromNSPtr(::id reference, bool hasOwnership, bool specificWrapperOnly);

}  // namespace Cocoa

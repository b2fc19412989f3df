// Conversions shared by the AppKit wrappers: wrappers to the references they hold, and answers of
// native messages to new wrappers.
#pragma once

#include "native/core/NSObject.h"
#include "platform/framework/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

// The reference of an optional argument: nil for nullptr.
inline ::id idOf(const std::shared_ptr<NSObject>& wrapper) { return wrapper == nullptr ? nullptr : wrapper->Id(); }

// The reference of an argument the member requires; NilObjectException for nullptr.
inline ::id requiredIdOf(const std::shared_ptr<NSObject>& wrapper, const std::string& member) {
  if (wrapper == nullptr) throw NilObjectException(member + ": the argument is Nil");
  return wrapper->Id();
}

// A new wrapper (retaining) of a native answer, nullptr for nil.
template <class Wrapper>
std::shared_ptr<Wrapper> wrapOrNil(::id answer) {
  return answer == nullptr ? nullptr : std::make_shared<Wrapper>(answer, false);
}

// A new wrapper (retaining) of a native answer, also around nil.
template <class Wrapper>
std::shared_ptr<Wrapper> wrapAlways(::id answer) {
  return std::make_shared<Wrapper>(answer, false);
}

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

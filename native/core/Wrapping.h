// Conversions shared by the wrappers: wrappers to the references they hold, and answers of native
// messages to new wrappers.
#pragma once

#include "native/core/NSObject.h"
#include "platform/framework/runtime/Exceptions.h"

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

}  // namespace Cocoa

// The forms in which the Foundation wrappers pass wrapper arguments to native messages.
#pragma once

#include "native/core/NSObject.h"
#include "platform/framework/Exceptions.h"

#include <memory>
#include <string>

namespace Cocoa {

// The argument's reference, or nil when it is absent (nullptr or a wrapper of nil); sends nothing.
inline ::id optionalId(const std::shared_ptr<NSObject>& argument) { return argument ? argument->Id() : nullptr; }

// The argument's reference; an absent argument raises NilObjectException with `message`.
inline ::id requiredId(const std::shared_ptr<NSObject>& argument, const std::string& message = {}) {
  if (optionalId(argument) == nullptr) throw NilObjectException(message);
  return argument->Id();
}

// A new wrapper of class W around a reference it retains; nullptr for nil.
template <class W>
std::shared_ptr<W> retainedOrNil(::id reference) {
  if (reference == nullptr) return nullptr;
  return std::make_shared<W>(reference, false);
}

}  // namespace Cocoa

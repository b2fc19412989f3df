// The forms in which the Foundation wrappers pass wrapper arguments to native messages.
#pragma once

#include "native/core/NSObject.h"
#include "platform/framework/runtime/Exceptions.h"

#include "platform/objc/Strings.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

// The argument's reference, or nil when it is absent (nullptr or a wrapper of nil); sends nothing.
inline ::id optionalId(const std::shared_ptr<NSObject>& argument) { return argument ? argument->Id() : nullptr; }

// The argument's reference; an absent argument raises NilObjectException with `message`.
inline ::id requiredId(const std::shared_ptr<NSObject>& argument, const std::string& message = {}) {
  if (optionalId(argument) == nullptr) throw NilObjectException(message);
  return argument->Id();
}

// The elements' references in order, none retained; an absent element raises NilObjectException.
inline std::vector<::id> requiredIds(const std::vector<std::shared_ptr<NSObject>>& objects, const std::string& message = {}) {
  std::vector<::id> ids;
  for (const auto& object : objects) ids.push_back(requiredId(object, message));
  return ids;
}

// The file's path as a native string; an empty one stands for an absent item and raises
// NilObjectException with `message`.
inline ::id requiredPath(const std::filesystem::path& file, const std::string& message = {}) {
  if (file.empty()) throw NilObjectException(message);
  return objc::string(file.string());
}

// A collection's capacity as sent: only a hint of storage, which GNUstep allocates at once, so a
// huge one is sent as a size it can take.
inline unsigned long capacityHint(std::uint64_t capacity) { return static_cast<unsigned long>(std::min<std::uint64_t>(capacity, 1 << 16)); }

// A new instance (+1) of the named class initialised with what the URL names; nil when that is
// not of its kind or cannot be read.
inline ::id initialisedWithContentsOf(const std::string& className, ::id url) {
  return objc::send<::id, "initWithContentsOfURL:">(NSObject::Allocate(className), url);
}

// A new wrapper of class W around a reference it retains; nullptr for nil.
template <class W>
std::shared_ptr<W> retainedOrNil(::id reference) {
  if (reference == nullptr) return nullptr;
  return std::make_shared<W>(reference, false);
}

// The class's answer to a class method without arguments, in a new wrapper of class W that
// retains it; nullptr for nil.
template <class W, objc::Name S>
std::shared_ptr<W> classAnswer(Class receiver) {
  return retainedOrNil<W>(objc::send<::id, S>(receiver));
}

}  // namespace Cocoa

// Conversions shared by the wrappers: wrapper arguments to the references native messages take,
// and native answers to new wrappers.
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
inline ::id idOf(const std::shared_ptr<NSObject>& argument) { return argument == nullptr ? nullptr : argument->Id(); }

// The reference of an argument the member requires; NilObjectException for nullptr, while a
// wrapper of nil gives nil.
inline ::id requiredIdOf(const std::shared_ptr<NSObject>& wrapper, const std::string& member) {
  if (wrapper == nullptr) throw NilObjectException(member + ": the argument is Nil");
  return wrapper->Id();
}

// The argument's reference; an absent argument (nullptr or a wrapper of nil) raises
// NilObjectException with `message`.
inline ::id nonNilIdOf(const std::shared_ptr<NSObject>& argument, const std::string& message = {}) {
  if (idOf(argument) == nullptr) throw NilObjectException(message);
  return argument->Id();
}

// The elements' references in order, none retained; an absent element raises NilObjectException.
inline std::vector<::id> nonNilIdsOf(const std::vector<std::shared_ptr<NSObject>>& objects, const std::string& message = {}) {
  std::vector<::id> ids;
  for (const auto& object : objects) ids.push_back(nonNilIdOf(object, message));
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

// The class's answer to a class method without arguments, in a new wrapper that retains it;
// nullptr for nil.
template <class Wrapper, objc::Name S>
std::shared_ptr<Wrapper> classAnswer(Class receiver) {
  return wrapOrNil<Wrapper>(objc::send<::id, S>(receiver));
}

}  // namespace Cocoa

// Core Graphics objects as Core Foundation references: each type is a class made at run time whose
// instances hold a pointer to the C++ state of the object, deleted when the last retain goes.
#pragma once

#include "platform/cf/Bridge.h"
#include "platform/objc/ClassBuilder.h"

namespace cg {

template <class State>
void deleteState(id self, SEL s) {
  delete cf::stateOf<State*>(self);
  cf::deallocAs(objc::cls<"NSObject">(), self, s);
}

template <class State, const char* Name>
Class classOf() {
  static const Class made = objc::ClassBuilder(Name, "NSObject")
                                .method("dealloc", objc::implementation(deleteState<State>), "v@:")
                                .registerClass();
  return made;
}

// A new object (+1) of the class `Name`, owning `state`.
template <class R, const char* Name, class State>
R make(State* state) {
  return cf::reference<R>(cf::allocateWith(classOf<State, Name>(), state));
}

// The state of a reference of class `Name`; nullptr for NULL or an object of another type.
template <class State, const char* Name>
State* stateOf(CFTypeRef reference) {
  id value = cf::object(reference);
  if (value == nullptr || object_getClass(value) != classOf<State, Name>()) return nullptr;
  return cf::stateOf<State*>(value);
}

// Owns one retain on a reference.
template <class R>
class Retained {
 public:
  Retained() = default;
  explicit Retained(R reference) : reference_(reference) {
    if (reference_ != nullptr) CFRetain(reference_);
  }
  static Retained adopting(R reference) {
    Retained made;
    made.reference_ = reference;
    return made;
  }
  Retained(const Retained& other) : Retained(other.reference_) {}
  Retained& operator=(const Retained& other) {
    Retained copy(other);
    std::swap(reference_, copy.reference_);
    return *this;
  }
  ~Retained() {
    if (reference_ != nullptr) CFRelease(reference_);
  }
  R get() const { return reference_; }
  explicit operator bool() const { return reference_ != nullptr; }

 private:
  R reference_ = nullptr;
};

// A retained reference handed to a caller who owns it (+1).
template <class R>
R retainedFor(R reference) {
  if (reference != nullptr) CFRetain(reference);
  return reference;
}

}  // namespace cg

// Adding a method to a GNUstep class that lacks it.
#pragma once

#include "platform/objc/Message.h"

namespace shims {

// Adds `function` as the method `name` of the class named `className`; nothing when there is no such
// class or it answers `name` already.
template <class R, class... A>
void add(const char* className, const char* name, R (*function)(id, SEL, A...), const char* types) {
  Class target = objc::lookUpClass(className);
  SEL selector = objc::selector(name);
  if (target == nullptr || class_getInstanceMethod(target, selector) != nullptr) return;
  class_addMethod(target, selector, objc::implementation(function), types);
}

}  // namespace shims

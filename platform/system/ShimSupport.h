// What the stand-ins of this folder share: adding or replacing methods of GNUstep's classes,
// errors in the Cocoa domain, and file URLs.
#pragma once

#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <string>

namespace systemshims {

// Adds the method where the class does not answer the selector yet.
template <class R, class... A>
void addMethod(Class target, const char* name, R (*function)(id, SEL, A...), const char* types) {
  SEL selector = objc::selector(name);
  if (target == nullptr || class_getInstanceMethod(target, selector) != nullptr) return;
  class_addMethod(target, selector, objc::implementation(function), types);
}

// Puts the method in place of the one the class answers with (or adds it).
template <class R, class... A>
void replaceMethod(Class target, const char* name, R (*function)(id, SEL, A...), const char* types) {
  objc::putMethod(target, name, objc::implementation(function), types);
}

// Calls a method implementation kept from before a replacement.
template <class R, class... A>
R callImplementation(IMP implementation, id self, SEL selector, A... args) {
  return reinterpret_cast<R (*)(id, SEL, A...)>(reinterpret_cast<void (*)()>(implementation))(self, selector, args...);
}

inline Class metaclassOf(Class target) { return target == nullptr ? nullptr : object_getClass(objc::asId(target)); }

// An autoreleased NSError of the Cocoa domain with `description` as its localized description.
id cocoaError(long code, const std::string& description);
// Stores cocoaError(code, description) where `error` points, when it points anywhere.
void reportError(id* error, long code, const std::string& description);

// Cocoa error codes the stand-ins report.
constexpr long kFileNoSuchFile = 4;
constexpr long kFileReadNoSuchFile = 260;
constexpr long kFileWriteUnknown = 512;
constexpr long kFeatureUnsupported = 3328;

// A new autoreleased file URL of the path; nil for "".
id fileURL(const std::string& path);
// The path of a file URL; "" for nil and for any other URL.
std::string pathOfFileURL(id url);

}  // namespace systemshims

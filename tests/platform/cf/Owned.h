// Test helpers: Core Foundation references released at the end of a scope.
#pragma once

#include "platform/cf/CoreFoundation.h"
#include "platform/objc/Message.h"

#include <memory>
#include <string>
#include <type_traits>

namespace cftest {

struct Releaser {
  void operator()(const void* reference) const {
    if (reference != nullptr) CFRelease(reference);
  }
};

// CFStringRef and its kin are pointer types already, so the pointer is stripped here and
// unique_ptr puts it back: get() gives an R.
template <class R>
using Owned = std::unique_ptr<std::remove_pointer_t<R>, Releaser>;

// Takes over a reference the caller owns, as from a Create or Copy function; a borrowed one would
// be released once too often.
template <class R>
Owned<R> own(R reference) {
  return Owned<R>(reference);
}

inline Owned<CFStringRef> string(const std::string& text) {
  return own(CFStringCreateWithCString(kCFAllocatorDefault, text.c_str(), kCFStringEncodingUTF8));
}

inline std::string text(CFStringRef string) {
  if (string == nullptr) return "<null>";
  char buffer[4096] = {};
  // A text of 4096 bytes or more does not fit with its NUL and gives "<unconvertible>".
  return CFStringGetCString(string, buffer, sizeof buffer, kCFStringEncodingUTF8) ? buffer : "<unconvertible>";
}

template <class T>
Owned<CFNumberRef> number(CFNumberType type, T value) {
  return own(CFNumberCreate(kCFAllocatorDefault, type, &value));
}

inline id object(const void* reference) { return reinterpret_cast<id>(const_cast<void*>(reference)); }

}  // namespace cftest

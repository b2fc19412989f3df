// The Carbon framework's bundle, from which the Core Foundation and Core Graphics wrappers read
// exported data symbols ("kCFNull", "kCFRunLoopDefaultMode", "CGRectNull", ...).
#pragma once

#include "native/corefoundation/CFBundle.h"

#include <memory>

namespace Carbon {

// A new wrapper on every call; nullptr when that bundle is not loaded.
std::shared_ptr<CoreFoundation::CFBundle> Bundle();

}  // namespace Carbon

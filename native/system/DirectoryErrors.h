// The directory-service wrappers' way with errors: a reported error raises NSException.
#pragma once

#include "native/core/NSException.h"
#include "native/foundation/NSArray.h"

#include <string>
#include <vector>

namespace Cocoa {

inline void raiseIfReported(::id error) {
  if (error != nullptr) throw NSException(error);
}

// The texts of a list answer; none for nil.
inline std::vector<std::string> namesOf(::id answer) {
  if (answer == nullptr) return {};
  return NSArray(answer, false).StringValues();
}

}  // namespace Cocoa

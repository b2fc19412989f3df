// An error the system reported with a code and, perhaps, a description.
#pragma once

#include "native/core/OSError.h"

class MacOSError : public OSError {
 public:
  explicit MacOSError(std::int64_t code) : MacOSError(code, "") {}
  MacOSError(std::int64_t code, const std::string& message) : OSError(message, code) {}
  explicit MacOSError(const std::string& message) : MacOSError(0, message) {}
};

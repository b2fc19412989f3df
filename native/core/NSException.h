// A failure the platform reported through an error object (an NSError).
#pragma once

#include "platform/framework/RuntimeException.h"
#include "platform/objc/Message.h"

#include <string>

namespace Cocoa {

class NSException : public RuntimeException {
 public:
  // Reads the error's code, description and domain; the error is neither retained nor released.
  // A nil error gives 0 and empty texts.
  explicit NSException(::id error);

  const std::string& Domain() const { return domain_; }

 private:
  std::string domain_;
};

}  // namespace Cocoa

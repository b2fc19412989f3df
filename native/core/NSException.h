// A failure the platform reported through an error object (an NSError).
#pragma once

#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/Message.h"

#include <cstdint>
#include <string>

namespace Cocoa {

class NSException : public RuntimeException {
 public:
  // Reads the error's code, description and domain; the error is neither retained nor released.
  // A nil error gives 0 and empty texts.
  explicit NSException(::id error);

  const std::string& Domain() const { return domain_; }
  // The whole 64-bit code; the framework's error number keeps only its low 32 bits.
  std::int64_t ErrorNumber() const { return code_; }
  std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<NSException>(*this); }

 private:
  NSException(::id error, std::int64_t code);

  std::int64_t code_;
  std::string domain_;
};

}  // namespace Cocoa

// An operating-system error with a numeric code.
#pragma once

#include "platform/framework/runtime/RuntimeException.h"

#include <cstdint>
#include <string>
#include <utility>

class OSError : public RuntimeException {
 public:
  explicit OSError(std::string message = {}, std::int64_t errorNumber = 0)
      : RuntimeException(std::move(message), static_cast<int>(errorNumber)), errorNumber_(errorNumber) {}

  // The whole code; the framework's error number keeps only its low 32 bits.
  std::int64_t ErrorNumber() const { return errorNumber_; }
  std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<OSError>(*this); }

 private:
  std::int64_t errorNumber_;
};

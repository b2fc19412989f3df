// A failure inside the native wrapper library itself, such as a class that cannot be built.
#pragma once

#include "platform/framework/runtime/RuntimeException.h"

class durirezuException : public RuntimeException {
 public:
  explicit durirezuException(const std::string& message) : RuntimeException(message, -1) {}
  std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<durirezuException>(*this); }
};

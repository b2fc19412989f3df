// The running system is outside the range of systems a call supports.
#pragma once

#include "platform/framework/runtime/RuntimeException.h"

class BadSystemException : public RuntimeException {
 public:
  explicit BadSystemException(const std::string& message) : RuntimeException(message) {}
  std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<BadSystemException>(*this); }
};

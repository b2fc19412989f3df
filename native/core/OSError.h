// An operating-system error with a numeric code.
#pragma once

#include "platform/framework/RuntimeException.h"

class OSError : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

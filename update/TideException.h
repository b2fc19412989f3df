// The updater's own error: a message and the name of the operation that raised it, kept as the
// outermost entry of the stack.
#pragma once

#include "platform/framework/runtime/RuntimeException.h"

#include <string>

namespace Tide {

class TideException : public RuntimeException {
 public:
  TideException(std::string message, std::string source);

  std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<TideException>(*this); }

  static std::string kErrorCantFindLibsFolder(const std::string& language = "");
  static std::string kErrorImproperFunction(const std::string& language = "");
  static std::string kErrorMissingUpdateURL(const std::string& language = "");
};

}  // namespace Tide

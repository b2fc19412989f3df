// An Objective-C exception (NSException) carried as a C++ exception.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace objc {

class NativeException : public std::runtime_error {
 public:
  NativeException(std::string name, std::string reason);
  const std::string& name() const { return name_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string name_;
  std::string reason_;
};

// Runs `body`; an NSException it raises arrives as a NativeException, C++ exceptions pass unchanged.
void catchNative(const std::function<void()>& body);

}  // namespace objc

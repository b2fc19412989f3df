// Sets (or unsets) an environment variable while the object lives, then puts back what it was.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

class ScopedVariable {
 public:
  // `value` nullopt: the variable is unset meanwhile.
  ScopedVariable(std::string name, const std::optional<std::string>& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> before_;
};

}  // namespace testing_support

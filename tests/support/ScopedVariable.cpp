/*
 * Saves what a variable held, assigns the new value, and assigns the old one again at destruction,
 * so objects nested on one name must end in reverse order.
 */
#include "tests/support/ScopedVariable.h"

#include <cstdlib>
#include <utility>

namespace testing_support {

namespace {

void assign(const std::string& name, const std::optional<std::string>& value) {
  if (value) setenv(name.c_str(), value->c_str(), 1);
  else unsetenv(name.c_str());
}

}  // namespace

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  // Copied at once, since the setenv in assign may invalidate getenv's pointer; empty text stays
  // distinct from unset.
  if (const char* before = std::getenv(name_.c_str())) before_ = before;
  assign(name_, value);
}

ScopedVariable::~ScopedVariable() { assign(name_, before_); }

}  // namespace testing_support

/*
 * Records raw return addresses when an error is made and turns them into texts on the first
 * request, while the error's kind is read from its dynamic type. Both the stack getters and
 * AppendStackEntry go through named(), which fills the shared stack_.
 */
#include "platform/framework/runtime/RuntimeException.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <utility>

namespace {

std::vector<void*> recordStack() {
  void* frames[64];
  const int count = backtrace(frames, 64);
  // Without this constructor and recordStack.
  return count > 2 ? std::vector<void*>(frames + 2, frames + count) : std::vector<void*>();
}

}  // namespace

RuntimeException::RuntimeException(std::string message, int errorNumber)
    : message_(std::move(message)), errorNumber_(errorNumber), frames_(recordStack()) {}

const std::vector<std::string>& RuntimeException::named() const {
  // The flag is set before the lookup, so there is one attempt even if it fails, and a later call
  // cannot overwrite entries added by AppendStackEntry.
  if (std::exchange(named_, true) || frames_.empty()) return stack_;
  char** symbols = backtrace_symbols(frames_.data(), static_cast<int>(frames_.size()));
  if (symbols == nullptr) return stack_;
  stack_.assign(symbols, symbols + frames_.size());
  // The texts lie in the same allocation as the array, so one free releases them all, after they
  // were copied.
  std::free(symbols);
  return stack_;
}

std::string RuntimeException::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  const std::string cxx = status == 0 ? demangled : mangled;
  std::free(demangled);
  std::string name;
  for (std::size_t at = 0; at < cxx.size(); ++at) {
    // Each "::" becomes one dot, and the second colon is skipped below.
    const bool scope = cxx.compare(at, 2, "::") == 0;
    name += scope ? '.' : cxx[at];
    at += scope ? 1 : 0;
  }
  return name;
}

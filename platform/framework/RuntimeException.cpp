/*
 * Builds the framework's error: constructing one captures up to 64 stack frames, and TypeName
 * turns the dynamic C++ type into a dotted name.
 */
#include "platform/framework/RuntimeException.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>

namespace {

std::vector<std::string> recordStack() {
  void* frames[64];
  int count = backtrace(frames, 64);
  std::vector<std::string> stack;
  char** symbols = backtrace_symbols(frames, count);
  if (symbols == nullptr) return stack;
  for (int i = 2; i < count; ++i) stack.emplace_back(symbols[i]);  // without this constructor and recordStack
  // backtrace_symbols returns one allocated block, so the strings in it are not freed singly.
  std::free(symbols);
  return stack;
}

}  // namespace

RuntimeException::RuntimeException(std::string message, int errorNumber)
    : message_(std::move(message)), errorNumber_(errorNumber), stack_(recordStack()) {}

std::string RuntimeException::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  const std::string cxx = status == 0 ? demangled : mangled;
  std::free(demangled);
  std::string name;
  // Each "::" becomes one dot and its second colon is skipped: "io::Error" gives "io.Error".
  for (std::size_t at = 0; at < cxx.size(); ++at) {
    const bool scope = cxx.compare(at, 2, "::") == 0;
    name += scope ? '.' : cxx[at];
    at += scope ? 1 : 0;
  }
  return name;
}

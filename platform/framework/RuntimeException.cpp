#include "platform/framework/RuntimeException.h"

#include <cstdlib>
#include <execinfo.h>

namespace {

std::vector<std::string> recordStack() {
  void* frames[64];
  int count = backtrace(frames, 64);
  std::vector<std::string> stack;
  char** symbols = backtrace_symbols(frames, count);
  if (symbols == nullptr) return stack;
  for (int i = 2; i < count; ++i) stack.emplace_back(symbols[i]);  // without this constructor and recordStack
  std::free(symbols);
  return stack;
}

}  // namespace

RuntimeException::RuntimeException(std::string message, int errorNumber)
    : message_(std::move(message)), errorNumber_(errorNumber), stack_(recordStack()) {}

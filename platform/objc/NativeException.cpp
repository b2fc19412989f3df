#include "platform/objc/NativeException.h"

#include <cstdlib>
#include <exception>

extern "C" int gullrake_objc_try(void (*body)(void*), void* context, char** name, char** reason);

namespace objc {

namespace {

struct Call {
  const std::function<void()>* body;
  std::exception_ptr failure;
};

// Keeps C++ exceptions out of the Objective-C frame; foreign (Objective-C) ones go on to it.
void runBody(void* context) {
  auto* call = static_cast<Call*>(context);
  try {
    (*call->body)();
  } catch (...) {
    call->failure = std::current_exception();
    if (!call->failure) throw;
  }
}

std::string take(char* text) {
  std::string result = text ? text : "";
  std::free(text);
  return result;
}

}  // namespace

NativeException::NativeException(std::string name, std::string reason)
    : std::runtime_error(name + ": " + reason), name_(std::move(name)), reason_(std::move(reason)) {}

void catchNative(const std::function<void()>& body) {
  Call call{&body, nullptr};
  char* name = nullptr;
  char* reason = nullptr;
  if (gullrake_objc_try(runBody, &call, &name, &reason) != 0) {
    std::string n = take(name);
    throw NativeException(n, take(reason));
  }
  if (call.failure) std::rethrow_exception(call.failure);
}

}  // namespace objc

/*
 * Carries failures between Objective-C and C++ in both directions. Inwards, a native exception
 * arrives as a name and a reason in C strings, and nativeFailure picks the framework exception by
 * the name. Outwards, raiseNative splits the combined message again, so a native exception that
 * passed through C++ keeps its name and reason.
 */
#include "platform/objc/NativeException.h"

#include "platform/framework/runtime/Exceptions.h"

#include <cstdlib>
#include <cxxabi.h>

// Both strings come back owned by the caller, who frees them through take.
extern "C" int gullrake_objc_take_caught(char** name, char** reason);
extern "C" int gullrake_objc_try(void (*body)(void*), void* context, char** name, char** reason);
extern "C" [[noreturn]] void gullrake_objc_raise(const char* name, const char* reason);

namespace {

// The per-thread record of the Itanium C++ ABI, declared but not defined by <cxxabi.h>.
struct ExceptionGlobals {
  // Not read here, but it keeps the counter below at its place in the ABI's layout.
  void* caughtExceptions;
  unsigned int uncaughtExceptions;
};

// Copies the text and frees the original, so the pointer is dead afterwards; null gives an empty
// string.
std::string take(char* text) {
  std::string result = text ? text : "";
  std::free(text);
  return result;
}

}  // namespace

// Throws the exception being handled again, into the Objective-C frame that catches it.
extern "C" void gullrake_objc_rethrow_caught(void*) { throw; }

namespace objc {

std::exception_ptr nativeFailure(const std::string& name, const std::string& reason) {
  // The ": " is what raiseNative later splits at, so the two must change together.
  std::string message = name + ": " + reason;
  if (name == "NSRangeException") return std::make_exception_ptr(OutOfBoundsException(std::move(message)));
  if (name == "NSInvalidArgumentException") return std::make_exception_ptr(InvalidArgumentException(std::move(message)));
  if (name == "NSMallocException") return std::make_exception_ptr(OutOfMemoryException(std::move(message)));
  return std::make_exception_ptr(RuntimeException(std::move(message)));
}

void unanswered(id receiver, SEL s) {
  std::rethrow_exception(nativeFailure("NSInvalidArgumentException", std::string("-[") + object_getClassName(receiver) + " " +
                                                                         sel_getName(s) + "]: unrecognized selector"));
}

std::exception_ptr caughtFailure() {
  // A foreign exception has no exception_ptr.
  if (std::exception_ptr failure = std::current_exception()) return failure;
  char* name = nullptr;
  char* reason = nullptr;
  // Must run inside the handler that caught the exception, before anything else ends that
  // handling.
  gullrake_objc_take_caught(&name, &reason);
  // C++'s rethrow counted the exception as uncaught again and only a C++ handler uncounts it.
  reinterpret_cast<ExceptionGlobals*>(abi::__cxa_get_globals())->uncaughtExceptions -= 1;
  std::string n = take(name);
  return nativeFailure(n, take(reason));
}

void raiseNative(std::exception_ptr failure) {
  std::string name = "NSInternalInconsistencyException", reason;
  // An exception_ptr can be examined only by throwing it again, so the message is fetched in a
  // handler and the native raise waits until that handler has ended.
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    reason = e.what();
    // nativeFailure's message: "name: reason".
    const std::string message = reason;
    const auto colon = message.find(": ");
    // Accepts a native name only when no space comes before the colon. "NSRangeException: index 5"
    // has its colon at 16 and first space at 17, giving that name and "index 5"; "NSLog failed: x"
    // has a space at 5, before the colon at 12, and stays whole under the default name.
    if (message.rfind("NS", 0) == 0 && colon != std::string::npos && message.find(' ') > colon) {
      name = message.substr(0, colon);
      reason = message.substr(colon + 2);
    }
  } catch (...) {
    reason = "a failure of unknown type";
  }
  gullrake_objc_raise(name.c_str(), reason.c_str());
}

void runGuarded(void (*body)(void*), void* context) {
  char* name = nullptr;
  char* reason = nullptr;
  // Zero means that no native exception was raised, so there are no strings to free.
  if (gullrake_objc_try(body, context, &name, &reason) == 0) return;
  std::string n = take(name);
  // Thrown only after gullrake_objc_try has returned, so the C++ exception does not pass through
  // its frame.
  std::rethrow_exception(nativeFailure(n, take(reason)));
}

void catchNative(const std::function<void()>& body) { guarded(body); }

}  // namespace objc

/*
 * Introduces the process to GNUstep and sends Objective-C exceptions that nothing catches through
 * nativeFailure to the program's own report.
 */
#include "platform/objc/Process.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/NativeException.h"

#include <exception>

extern char** environ;
extern "C" void gullrake_objc_set_uncaught_handler(void (*handler)(const char*, const char*));

namespace objc {

namespace {

void reportUncaught(const char* name, const char* reason) {
  reportUnhandled(nativeFailure(name, reason));
}

}  // namespace

void initialiseProcess(int argc, char** argv) {
  send<void, "initializeWithArguments:count:environment:">(cls<"NSProcessInfo">(), argv, argc, environ);
  // Held by a plain pointer that is never deleted, so the pool is not drained when statics are
  // destroyed at exit.
  static AutoreleasePool* const processPool = new AutoreleasePool();
  (void)processPool;
  keepUncaughtHandler();
}

void keepUncaughtHandler() { gullrake_objc_set_uncaught_handler(reportUncaught); }

}  // namespace objc

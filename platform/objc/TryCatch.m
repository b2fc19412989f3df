// The one place that reads Objective-C exceptions: C++ can catch one but not look into it.
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

#include <stdlib.h>
#include <string.h>

// A malloc'd UTF-8 copy (Strings.cpp): UTF8String would raise here for a lone surrogate.
char *gullrake_objc_copy_text(id text);
// Throws the exception C++ is handling (NativeException.cpp).
void gullrake_objc_rethrow_caught(void *unused);

static char *copyText(NSString *text) { return gullrake_objc_copy_text(text); }

static void takeNative(id exception, char **name, char **reason) {
  if ([exception isKindOfClass:[NSException class]]) {
    *name = copyText([exception name]);
    *reason = copyText([exception reason]);
  } else {
    *name = copyText(NSStringFromClass([exception class]));
    *reason = copyText([exception description]);
  }
}

// Runs body(context) inside the runtime's own handler: an Objective-C exception it raises is caught
// here, whatever C++ is handling meanwhile. 1, with its name and reason as malloc'd texts, when one
// was raised.
int gullrake_objc_try(void (*body)(void *), void *context, char **name, char **reason) {
  @try {
    body(context);
  } @catch (id exception) {
    takeNative(exception, name, reason);
    return 1;
  }
  return 0;
}

// Called in C++'s handler of a foreign exception: its name and reason, as malloc'd texts.
int gullrake_objc_take_caught(char **name, char **reason) {
  return gullrake_objc_try(gullrake_objc_rethrow_caught, NULL, name, reason);
}

static void (*uncaughtHandler)(const char *, const char *);

static void forwardUncaught(NSException *exception) {
  char *name = copyText([exception name]);
  char *reason = copyText([exception reason]);
  uncaughtHandler(name, reason);
  free(name);
  free(reason);
  abort();
}

void gullrake_objc_set_uncaught_handler(void (*handler)(const char *, const char *)) {
  uncaughtHandler = handler;
  NSSetUncaughtExceptionHandler(forwardUncaught);
}

// Raises a native exception of that name and reason (C++ passes a failure back to native code).
void gullrake_objc_raise(const char *name, const char *reason) {
  [NSException raise:[NSString stringWithUTF8String:name] format:@"%s", reason];
}

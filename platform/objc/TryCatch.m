// The one place that reads Objective-C exceptions: C++ can catch one but not look into it.
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

#include <stdlib.h>
#include <string.h>

// A malloc'd UTF-8 copy (Strings.cpp): UTF8String would raise here for a lone surrogate.
char *gullrake_objc_copy_text(id text);
// Throws the exception C++ is handling (NativeException.cpp).
void gullrake_objc_rethrow_caught(void);

static char *copyText(NSString *text) { return gullrake_objc_copy_text(text); }

// Called in C++'s handler of a foreign exception: its name and reason, as malloc'd texts.
int gullrake_objc_take_caught(char **name, char **reason) {
  @try {
    gullrake_objc_rethrow_caught();
  } @catch (NSException *exception) {
    *name = copyText([exception name]);
    *reason = copyText([exception reason]);
    return 1;
  } @catch (id other) {
    *name = copyText(NSStringFromClass([other class]));
    *reason = copyText([other description]);
    return 1;
  }
  return 0;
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

// The one place that catches Objective-C exceptions: C++ cannot read an NSException.
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

#include <stdlib.h>
#include <string.h>

// A malloc'd UTF-8 copy (Strings.cpp): UTF8String would raise here for a lone surrogate.
char *gullrake_objc_copy_text(id text);

static char *copyText(NSString *text) { return gullrake_objc_copy_text(text); }

int gullrake_objc_try(void (*body)(void *), void *context, char **name, char **reason) {
  @try {
    body(context);
    return 0;
  } @catch (NSException *exception) {
    *name = copyText([exception name]);
    *reason = copyText([exception reason]);
    return 1;
  } @catch (id other) {
    *name = copyText(NSStringFromClass([other class]));
    *reason = copyText([other description]);
    return 1;
  }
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

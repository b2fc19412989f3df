// Run loops: GNUstep's NSRunLoop, one per thread. Run-loop sources are our own: a signalled source
// performs on the next pass of a run loop it was added to, running in one of the modes it was added
// in (the common modes stand for the default, modal-panel and event-tracking modes).
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFDate.h"

CF_EXTERN_C_BEGIN

typedef struct CFOpaqueRunLoop* CFRunLoopRef;
typedef struct CFOpaqueRunLoopSource* CFRunLoopSourceRef;

// Version 0 sources: `perform` runs with `info` once per signal.
typedef struct {
  CFIndex version;
  void* info;
  const void* (*retain)(const void* info);
  void (*release)(const void* info);
  CFStringRef (*copyDescription)(const void* info);
  Boolean (*equal)(const void* info1, const void* info2);
  CFHashCode (*hash)(const void* info);
  void (*schedule)(void* info, CFRunLoopRef rl, CFStringRef mode);
  void (*cancel)(void* info, CFRunLoopRef rl, CFStringRef mode);
  void (*perform)(void* info);
} CFRunLoopSourceContext;

typedef SInt32 CFRunLoopRunResult;
enum {
  kCFRunLoopRunFinished = 1,
  kCFRunLoopRunStopped = 2,
  kCFRunLoopRunTimedOut = 3,
  kCFRunLoopRunHandledSource = 4,
};

extern const CFStringRef kCFRunLoopDefaultMode;
extern const CFStringRef kCFRunLoopCommonModes;

CFTypeID CFRunLoopGetTypeID(void);
// Not retained.
CFRunLoopRef CFRunLoopGetCurrent(void);
CFRunLoopRef CFRunLoopGetMain(void);
// The run loop retains the source while it holds it; adding it twice in one mode adds it once.
void CFRunLoopAddSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFStringRef mode);
// True also for a mode that the common modes stand for when the source was added in them.
Boolean CFRunLoopContainsSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFStringRef mode);
void CFRunLoopRemoveSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFStringRef mode);
// Runs the current run loop in the mode until `seconds` have passed or, with
// `returnAfterSourceHandled`, until a source has performed.
CFRunLoopRunResult CFRunLoopRunInMode(CFStringRef mode, CFTimeInterval seconds, Boolean returnAfterSourceHandled);

CFTypeID CFRunLoopSourceGetTypeID(void);
// NULL for a context that is not version 0 or has no perform function. The info is retained with
// the context's retain function and released with its release function.
CFRunLoopSourceRef CFRunLoopSourceCreate(CFAllocatorRef allocator, CFIndex order, CFRunLoopSourceContext* context);
void CFRunLoopSourceSignal(CFRunLoopSourceRef source);
// Takes the source out of every run loop; it never performs again.
void CFRunLoopSourceInvalidate(CFRunLoopSourceRef source);
Boolean CFRunLoopSourceIsValid(CFRunLoopSourceRef source);

CF_EXTERN_C_END

/*
 * Puts run-loop sources on top of NSRunLoop. A source is an Objective-C object with a pointer to
 * its C++ state stored behind it; the functions here find that state and leave signalling and
 * bookkeeping to it. Each run loop and mode that holds a source owns one reference to it, so
 * adding, removing and invalidating must keep retains and releases in balance.
 */
#include "platform/cf/CFRunLoop.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/RunLoopSourceState.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

extern "C" {
extern id NSDefaultRunLoopMode;
extern id NSRunLoopCommonModes;
}

namespace {

cf::RunLoopSourceState* state(CFRunLoopSourceRef source) {
  id value = cf::object(source);
  // The class must match exactly, because stateOf reads storage that only objects made by
  // CFRunLoopSourceCreate are known to have. Null and foreign objects give null, which the callers
  // treat as nothing to do.
  if (value == nullptr || object_getClass(value) != cf::runLoopSourceClass()) return nullptr;
  return cf::stateOf<cf::RunLoopSourceState*>(value);
}

bool isRunLoop(CFRunLoopRef rl) { return cf::isKind(cf::object(rl), objc::cls<"NSRunLoop">()); }

void receivedEvent(id self, SEL, void*, unsigned, void*, id) {
  objc::guard([self] {
    // Handling the event may lead to the source being removed or released, so it is held until
    // readable has returned; otherwise the state could be deleted while its own method runs.
    cf::retained(self);
    cf::stateOf<cf::RunLoopSourceState*>(self)->readable();
    objc::send<void, "release">(self);
  });
}

void dealloc(id self, SEL s) {
  // The state goes first, since its pointer lies in the object's own memory, which NSObject's
  // dealloc gives back.
  delete cf::stateOf<cf::RunLoopSourceState*>(self);
  cf::deallocAs(objc::cls<"NSObject">(), self, s);
}

CFRunLoopRef runLoop(id value) { return cf::reference<CFRunLoopRef>(value); }

}  // namespace

namespace cf {

Class runLoopSourceClass() {
  // The type string must match receivedEvent: v for the result, @ and : for self and the selector,
  // then ^v, I, ^v and @ for the four arguments. Change both together.
  static const Class made = objc::ClassBuilder("GullrakeRunLoopSource", "NSObject")
                                .method("receivedEvent:type:extra:forMode:", objc::implementation(receivedEvent),
                                        "v@:^vI^v@")
                                .method("dealloc", objc::implementation(dealloc), "v@:")
                                .registerClass();
  return made;
}

}  // namespace cf

extern "C" {

const CFStringRef kCFRunLoopDefaultMode = reinterpret_cast<CFStringRef>(NSDefaultRunLoopMode);
const CFStringRef kCFRunLoopCommonModes = reinterpret_cast<CFStringRef>(NSRunLoopCommonModes);

CFTypeID CFRunLoopGetTypeID(void) { return cf::kRunLoopTypeId; }

CFRunLoopRef CFRunLoopGetCurrent(void) { return runLoop(objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">())); }

CFRunLoopRef CFRunLoopGetMain(void) { return runLoop(objc::send<id, "mainRunLoop">(objc::cls<"NSRunLoop">())); }

void CFRunLoopAddSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFStringRef mode) {
  cf::RunLoopSourceState* s = state(source);
  // add comes last because it changes the state, and its answer decides the retain. A source newly
  // added in two modes is therefore retained twice.
  if (s != nullptr && isRunLoop(rl) && mode != nullptr && s->add(cf::object(rl), objc::text(cf::object(mode))))
    CFRetain(source);
}

Boolean CFRunLoopContainsSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFStringRef mode) {
  cf::RunLoopSourceState* s = state(source);
  return s != nullptr && mode != nullptr && s->isIn(cf::object(rl), objc::text(cf::object(mode)));
}

void CFRunLoopRemoveSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFStringRef mode) {
  cf::RunLoopSourceState* s = state(source);
  // Releases only when remove took something out, so removing a source that is not there leaves
  // its count alone.
  if (s != nullptr && mode != nullptr && s->remove(cf::object(rl), objc::text(cf::object(mode)))) CFRelease(source);
}

CFRunLoopRunResult CFRunLoopRunInMode(CFStringRef mode, CFTimeInterval seconds, Boolean returnAfterSourceHandled) {
  if (mode == nullptr) return kCFRunLoopRunFinished;
  id loop = objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">());
  id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), seconds);
  // At least one pass is made: with 0 seconds the loop runs once and then times out. A pass that
  // GNUstep cannot run, having nothing to wait for in the mode, ends the call as finished, even
  // before the time is up.
  do {
    const unsigned long before = cf::RunLoopSourceState::performed();
    if (objc::send<BOOL, "runMode:beforeDate:">(loop, cf::object(mode), until) == 0) return kCFRunLoopRunFinished;
    // Comparing the count of performed sources around the pass tells a source's work from other
    // input that ended it.
    if (returnAfterSourceHandled && cf::RunLoopSourceState::performed() != before) return kCFRunLoopRunHandledSource;
  } while (objc::send<double, "timeIntervalSinceNow">(until) > 0);
  return kCFRunLoopRunTimedOut;
}

CFTypeID CFRunLoopSourceGetTypeID(void) { return cf::kRunLoopSourceTypeId; }

CFRunLoopSourceRef CFRunLoopSourceCreate(CFAllocatorRef, CFIndex, CFRunLoopSourceContext* context) {
  if (context == nullptr || context->version != 0 || context->perform == nullptr) return nullptr;
  // The extra bytes hold the state pointer that state and dealloc read. The new object starts with
  // one reference, which passes to the caller.
  id made = NSAllocateObject(cf::runLoopSourceClass(), sizeof(cf::RunLoopSourceState*), nullptr);
  cf::stateOf<cf::RunLoopSourceState*>(made) = new cf::RunLoopSourceState(made, *context);
  return cf::reference<CFRunLoopSourceRef>(made);
}

void CFRunLoopSourceSignal(CFRunLoopSourceRef source) {
  if (cf::RunLoopSourceState* s = state(source)) s->signal();
}

void CFRunLoopSourceInvalidate(CFRunLoopSourceRef source) {
  cf::RunLoopSourceState* s = state(source);
  if (s == nullptr) return;
  // This extra reference keeps the source and its state alive while the places are released. Held
  // in two modes, it gets two releases in the loop and a third to undo this retain.
  CFRetain(source);
  for (std::size_t places = s->invalidate(); places > 0; --places) CFRelease(source);
  CFRelease(source);
}

Boolean CFRunLoopSourceIsValid(CFRunLoopSourceRef source) {
  cf::RunLoopSourceState* s = state(source);
  return s != nullptr && s->isValid();
}

}  // extern "C"

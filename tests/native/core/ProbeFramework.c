// The code of a framework that the tests build and load: one exported string constant, made as the
// library is loaded, and one exported function.
#include <objc/message.h>
#include <objc/runtime.h>

id GullrakeProbeGreeting;

int GullrakeProbeAnswer(void) { return 42; }

__attribute__((constructor)) static void makeGreeting(void) {
  id string = (id)objc_getClass("NSString");
  SEL alloc = sel_registerName("alloc");
  SEL initialise = sel_registerName("initWithUTF8String:");
  id made = ((id (*)(id, SEL))objc_msg_lookup(string, alloc))(string, alloc);
  GullrakeProbeGreeting = ((id (*)(id, SEL, const char*))objc_msg_lookup(made, initialise))(made, initialise,
                                                                                           "hello from the probe");
}

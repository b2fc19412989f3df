// Helpers shared by the Core Foundation functions (not part of the C API).
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"

#include <utility>

extern "C" id NSAllocateObject(Class type, unsigned long extraBytes, void* zone);

namespace cf {

// A reference as the object it is, and back.
inline id object(CFTypeRef reference) { return reinterpret_cast<id>(const_cast<void*>(reference)); }

template <class R>
R reference(id value) {
  return reinterpret_cast<R>(value);
}

// Makes a constant object during static initialisation, inside a pool of its own (GNUstep logs every
// autorelease without a pool, and logging reads the defaults before the process has configured them).
template <class F>
auto madeAtStartUp(F&& make) {
  objc::AutoreleasePool pool;
  return make();
}

// A buffer of references as a buffer of objects.
inline id* objects(const void** references) { return reinterpret_cast<id*>(const_cast<void**>(references)); }

inline id retained(id value) { return objc::send<id, "retain">(value); }

// A capacity is a limit to Core Foundation and an allocation made at once to GNUstep: GNUstep is
// given at most a small first allocation, and a negative capacity counts as none.
inline unsigned long capacityHint(CFIndex capacity) {
  return capacity > 0 ? static_cast<unsigned long>(capacity < 1024 ? capacity : 1024) : 0;
}

inline bool isKind(id value, Class type) {
  return value != nullptr && type != nullptr && objc::send<BOOL, "isKindOfClass:">(value, type) != 0;
}

// A new instance (+1) of a class made at run time, with room for a `State` after its fields.
template <class State>
id allocateWith(Class type, State state) {
  id made = NSAllocateObject(type, sizeof(State), nullptr);
  *static_cast<State*>(object_getIndexedIvars(made)) = state;
  return made;
}

template <class State>
State& stateOf(id instance) {
  return *static_cast<State*>(object_getIndexedIvars(instance));
}

// Ends a dealloc implemented here with the one of `parent`.
inline void deallocAs(Class parent, id self, SEL dealloc) {
  IMP inherited = class_getMethodImplementation(parent, dealloc);
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(inherited))(self, dealloc);
}

// The layout of NSRange, which is also the layout of CFRange.
struct Range {
  unsigned long location;
  unsigned long length;
};

inline Range range(CFRange r) {
  return {static_cast<unsigned long>(r.location), static_cast<unsigned long>(r.length)};
}

// Runs `body`; a native exception it raises (it arrives as the framework's exception) gives
// `fallback`: the C API answers NULL, 0 or false on failure and never unwinds into its callers.
template <class R, class F>
R attempt(R fallback, F&& body) {
  R result = fallback;
  try {
    result = body();
  } catch (const RuntimeException&) {
    return fallback;
  }
  return result;
}

template <class F>
void attempt(F&& body) {
  attempt(0, [&] {
    body();
    return 0;
  });
}

}  // namespace cf

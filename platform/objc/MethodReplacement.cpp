#include "platform/objc/MethodReplacement.h"

#include "platform/objc/Message.h"

#include <objc/thr.h>

// GNU libobjc's own: rebuilds the dispatch tables of a class and of its subclasses, as it does
// when methods are added; called under its runtime lock.
extern "C" {
extern objc_mutex_t __objc_runtime_mutex;
void __objc_update_dispatch_table_for_class(Class owner);
}

namespace objc {

namespace {

// Rebuilds the dispatch tables of `owner` and of every subclass.
void rebuildTables(Class owner) {
  objc_mutex_lock(__objc_runtime_mutex);
  __objc_update_dispatch_table_for_class(owner);
  objc_mutex_unlock(__objc_runtime_mutex);
}

// GNU libobjc's method_setImplementation updates the dispatch table of the class that defines the
// method alone: a subclass messaged before keeps the implementation it had where its table holds
// methods of its own near it (GNUstep's panels kept the window's old sendEvent:). So the tables of
// the class that defines it (`owner`, the metaclass for a class method, or a superclass it inherits
// the method from) and of every subclass are rebuilt.
IMP replaceIn(Class owner, SEL name, IMP replacement) {
  Method method = owner == nullptr ? nullptr : class_getInstanceMethod(owner, name);
  if (method == nullptr) return nullptr;
  Class definer = owner;
  while (class_getSuperclass(definer) != nullptr && class_getInstanceMethod(class_getSuperclass(definer), name) == method)
    definer = class_getSuperclass(definer);
  IMP previous = method_setImplementation(method, replacement);
  rebuildTables(definer);
  return previous;
}

}  // namespace

IMP replaceMethod(Class owner, const char* name, IMP replacement) { return replaceIn(owner, selector(name), replacement); }

// Not class_replaceMethod: GNU's replaces an inherited method in the superclass that defines it,
// for all its subclasses, and leaves the tables of subclasses messaged before as they were.
IMP putMethod(Class owner, const char* name, IMP replacement, const char* types) {
  if (owner == nullptr) return nullptr;
  const SEL s = selector(name);
  Method answered = class_getInstanceMethod(owner, s);
  IMP previous = answered == nullptr ? nullptr : method_getImplementation(answered);
  if (!class_addMethod(owner, s, replacement, types)) method_setImplementation(answered, replacement);
  rebuildTables(owner);
  return previous;
}

IMP replaceClassMethod(Class owner, const char* name, IMP replacement) {
  return replaceIn(owner == nullptr ? nullptr : object_getClass(asId(owner)), selector(name), replacement);
}

}  // namespace objc

#include "platform/objc/MethodReplacement.h"

#include "platform/objc/Message.h"

namespace objc {

IMP replaceMethod(Class owner, const char* name, IMP replacement) {
  Method method = owner == nullptr ? nullptr : class_getInstanceMethod(owner, selector(name));
  return method == nullptr ? nullptr : method_setImplementation(method, replacement);
}

IMP replaceClassMethod(Class owner, const char* name, IMP replacement) {
  Method method = owner == nullptr ? nullptr : class_getClassMethod(owner, selector(name));
  return method == nullptr ? nullptr : method_setImplementation(method, replacement);
}

}  // namespace objc

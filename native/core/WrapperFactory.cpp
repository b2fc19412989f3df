#include "native/core/WrapperFactory.h"

#include "native/core/ClassNames.h"
#include "platform/framework/Exceptions.h"

#include <map>

namespace Cocoa {

namespace {

const std::string rootClassName = "NSObject";

std::map<std::string, WrapperMaker>& makers() {
  static std::map<std::string, WrapperMaker> registered;
  return registered;
}

}  // namespace

void RegisterWrapper(const std::string& nativeClassName, WrapperMaker make) {
  if (nativeClassName.empty() || nativeClassName == rootClassName || !make)
    throw InvalidArgumentException("No wrapper can be registered for \"" + nativeClassName + "\"");
  makers()[nativeClassName] = std::move(make);
}

std::shared_ptr<NSObject> NSObjectFromNSPtr(::id reference, bool hasOwnership, bool specificWrapperOnly) {
  for (const std::string& name : ClassNameTreeForObjectPointer(reference)) {
    if (name == rootClassName) {
      if (specificWrapperOnly) return nullptr;
      return std::make_shared<NSObject>(reference, hasOwnership);
    }
    if (auto maker = makers().find(name); maker != makers().end()) return maker->second(reference, hasOwnership);
  }
  return nullptr;
}

}  // namespace Cocoa

/*
 * Answers questions about classes from the Objective-C runtime; InheritsFromClass searches the
 * names that ClassNameTreeForObjectPointer collects, so it compares text exactly and needs no
 * loaded class of that name.
 */
#include "native/core/ClassNames.h"

#include <algorithm>

namespace Cocoa {

Class NSClassFromString(const std::string& className) { return objc::lookUpClass(className); }

std::vector<std::string> ClassNameTreeForObjectPointer(::id object) {
  std::vector<std::string> names;
  if (object == nullptr) return names;
  // A root class has no superclass, which ends the walk.
  for (Class c = object_getClass(object); c != nullptr; c = class_getSuperclass(c))
    if (const char* name = class_getName(c)) names.emplace_back(name);
  return names;
}

bool InheritsFromClass(::id object, const std::string& className) {
  const auto names = ClassNameTreeForObjectPointer(object);
  return std::find(names.begin(), names.end(), className) != names.end();
}

}  // namespace Cocoa

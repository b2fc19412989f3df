// Native classes by name and the names of an object's class chain.
#pragma once

#include "platform/objc/Message.h"

#include <string>
#include <vector>

namespace Cocoa {

// The loaded class of that name; nullptr for none.
Class NSClassFromString(const std::string& className);
// The names of the object's class and its superclasses, most derived first; empty for nil.
std::vector<std::string> ClassNameTreeForObjectPointer(::id object);
// Whether className names the object's class or one of its superclasses; false for nil.
bool InheritsFromClass(::id object, const std::string& className);

}  // namespace Cocoa

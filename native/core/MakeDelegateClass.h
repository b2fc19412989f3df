// Native classes made at run time, so that the platform can call back into the program.
#pragma once

#include "platform/objc/Message.h"

#include <string>
#include <vector>

namespace Cocoa {

// One method: its selector, the C++ function the runtime calls (receiver, selector, arguments...)
// and its GNU type encoding: BOOL is "C", NSInteger "q", object and selector out-pointers "^@" and
// "^:", for example "C@:@@^@^:". Declare BOOL parameters and results as unsigned char.
struct MethodDescription {
  std::string selector;
  IMP implementation;
  std::string types;
};

// Makes and registers a subclass of superclassName with these methods; each class once per
// process. Raises durirezuException for a name in use, an unknown superclass, and a selector
// listed twice or without implementation (the class stays registered with the methods before it). Protocols cannot be
// adopted on this runtime (it knows only those compiled into loaded code): a non-empty list raises.
Class MakeDelegateClass(const std::string& className, const std::string& superclassName,
                        const std::vector<MethodDescription>& methods, const std::vector<std::string>& protocols = {});

}  // namespace Cocoa

// Native classes made at run time, so that the platform can call back into the program.
#pragma once

#include "native/core/Tuple.h"
#include "platform/objc/Message.h"

#include <concepts>
#include <memory>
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
// listed twice or without implementation (the class stays registered with the methods before it). It
// adopts the protocols named; one the runtime does not know (GNU libobjc knows only those compiled
// into loaded code, not NSMenuDelegate or NSToolbarDelegate) raises and nothing is made.
Class MakeDelegateClass(const std::string& className, const std::string& superclassName,
                        const std::vector<MethodDescription>& methods, const std::vector<std::string>& protocols = {});

// Method descriptions from Tuples of at least three elements: the selector name, the
// implementation's address as an integer and the type encoding; further elements are ignored.
// A nullptr tuple raises NilObjectException, a shorter one OutOfBoundsException.
std::vector<MethodDescription> MethodDescriptions(const std::vector<std::shared_ptr<Tuple>>& methods);

// The same with the methods described by Tuples; nothing is made when a description is faulty.
// A template, so that an empty brace list still chooses the form above.
template <std::same_as<std::shared_ptr<Tuple>> Description>
Class MakeDelegateClass(const std::string& className, const std::string& superclassName,
                        const std::vector<Description>& methods, const std::vector<std::string>& protocols = {}) {
  return MakeDelegateClass(className, superclassName, MethodDescriptions(methods), protocols);
}

}  // namespace Cocoa

/*
 * Builds an Objective-C class in a fixed order: a builder is opened for the name and superclass,
 * the protocols are adopted, the methods are added, and registration comes last. Callers that hold
 * Tuples go through MethodDescriptions first, so a faulty Tuple raises before a builder exists.
 */
#include "native/core/MakeDelegateClass.h"

#include "native/core/durirezuException.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/ClassBuilder.h"

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>

namespace Cocoa {

Class MakeDelegateClass(const std::string& className, const std::string& superclassName,
                        const std::vector<MethodDescription>& methods, const std::vector<std::string>& protocols) {
  std::unique_ptr<objc::ClassBuilder> builder;
  try {
    builder = std::make_unique<objc::ClassBuilder>(className, superclassName);
  } catch (const std::invalid_argument&) {
    throw durirezuException("Could not create new class " + className);
  }
  for (const std::string& protocol : protocols)
    if (!builder->adopt(protocol)) throw durirezuException("Could not add protocol " + protocol + " to class " + className);
  std::set<std::string> added;
  bool duplicate = false;
  for (const MethodDescription& method : methods) {
    // The insert runs only when the first two tests pass, and its false second member marks a
    // selector already seen. The loop stops at the first bad entry: of a, b, a, c only a and b are
    // added, and c is not looked at.
    if (method.selector.empty() || method.implementation == nullptr || !added.insert(method.selector).second) {
      duplicate = true;
      break;
    }
    builder->method(method.selector, method.implementation, method.types);
  }
  Class made = builder->registerClass();
  if (duplicate) throw durirezuException("Could not add delegate method(s) to new class " + className);
  return made;
}

std::vector<MethodDescription> MethodDescriptions(const std::vector<std::shared_ptr<Tuple>>& methods) {
  std::vector<MethodDescription> descriptions;
  for (const std::shared_ptr<Tuple>& method : methods) {
    if (method == nullptr) throw NilObjectException("MakeDelegateClass: a method description is Nil");
    // The address must be that of a function whose parameters fit the encoding in element 2. An
    // address of 0 becomes a null implementation, which MakeDelegateClass refuses.
    const auto address = static_cast<std::intptr_t>(method->Operator_Subscript(1).Int64Value());
    descriptions.push_back({method->Operator_Subscript(0).StringValue(), reinterpret_cast<IMP>(address),
                            method->Operator_Subscript(2).StringValue()});
  }
  return descriptions;
}

}  // namespace Cocoa

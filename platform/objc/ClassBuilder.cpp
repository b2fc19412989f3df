/*
 * Allocates a class pair, lets chained calls fill it in, then registers it with the runtime. Until
 * registerClass has run the builder owns the class and its destructor disposes of it; afterwards
 * the class stays registered.
 */
#include "platform/objc/ClassBuilder.h"

#include <stdexcept>

namespace objc {

ClassBuilder::ClassBuilder(const std::string& name, const std::string& superclass) {
  Class parent = lookUpClass(superclass);
  if (parent == nullptr) throw std::invalid_argument("unknown superclass " + superclass);
  if (lookUpClass(name) != nullptr) throw std::invalid_argument("class " + name + " exists already");
  made_ = objc_allocateClassPair(parent, name.c_str(), 0);
  // Throwing here leaves nothing to dispose of, and the destructor does not run.
  if (made_ == nullptr) throw std::invalid_argument("cannot make class " + name);
}

ClassBuilder::~ClassBuilder() {
  if (!registered_) objc_disposeClassPair(made_);
}

ClassBuilder& ClassBuilder::method(const std::string& selectorName, IMP implementation, const std::string& types) {
  SEL s = sel_registerTypedName(selectorName.c_str(), types.c_str());
  // Adding is refused when the class already has its own method for the selector, so a second call
  // for one name replaces the first.
  if (!class_addMethod(made_, s, implementation, types.c_str()))
    class_replaceMethod(made_, s, implementation, types.c_str());
  return *this;
}

bool ClassBuilder::adopt(const std::string& protocolName) {
  Protocol* protocol = objc_getProtocol(protocolName.c_str());
  return protocol != nullptr && class_addProtocol(made_, protocol);
}

Class ClassBuilder::registerClass() {
  objc_registerClassPair(made_);
  // From here on the destructor must leave the class alone.
  registered_ = true;
  return made_;
}

}  // namespace objc

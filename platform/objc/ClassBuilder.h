// Native classes made at run time: a subclass of a registered class with methods implemented in C++.
#pragma once

#include "platform/objc/Message.h"

#include <string>

namespace objc {

class ClassBuilder {
 public:
  // Throws std::invalid_argument for an unknown superclass and for a name already registered.
  ClassBuilder(const std::string& name, const std::string& superclass);
  ClassBuilder(const ClassBuilder&) = delete;
  ClassBuilder& operator=(const ClassBuilder&) = delete;
  ~ClassBuilder();

  // `types` is the GNU type encoding of the method, as "v@:@" or "c@:".
  ClassBuilder& method(const std::string& selectorName, IMP implementation, const std::string& types);
  // Adopts the protocol of that name; false when the runtime knows no such protocol (on GNU
  // libobjc, only those compiled into loaded code) or the class cannot take it.
  bool adopt(const std::string& protocolName);
  Class registerClass();

 private:
  Class made_ = nullptr;
  bool registered_ = false;
};

// Sends `s` to `self` as its class's superclass implements it: the call a run-time method makes to
// keep the inherited behaviour. `self` must be an instance of the run-time class itself.
template <class R, class... A>
R sendSuper(id self, SEL s, A... args) {
  objc_super super{self, class_getSuperclass(object_getClass(self))};
  // GNU libobjc reads through a null pointer when it looks up a super method that does not exist.
  if (!class_respondsToSelector(super.super_class, s)) unanswered(self, s);
  return lookUpAndCall<R>([&super, s] { return objc_msg_lookup_super(&super, s); }, self, s, args...);
}

}  // namespace objc

// The state of instances of the classes built here, kept beside the runtime: one record per
// native instance, made at init and dropped at dealloc. Main thread only.
#pragma once

#include "platform/objc/Message.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace services {

// One retain on a native object, given back when replaced or destroyed.
class Retained {
 public:
  Retained() = default;
  explicit Retained(id object) : object_(object) { objc::send<id, "retain">(object_); }
  ~Retained() { objc::send<void, "release">(object_); }
  Retained(const Retained& other) : Retained(other.object_) {}
  Retained& operator=(Retained other) {
    std::swap(object_, other.object_);
    return *this;
  }
  id get() const { return object_; }

 private:
  id object_ = nullptr;
};

template <class Record>
class Records {
 public:
  static Record& Make(id instance) { return map()[instance]; }
  static Record* Of(id instance) {
    auto found = map().find(instance);
    return found == map().end() ? nullptr : &found->second;
  }
  static void Drop(id instance) { map().erase(instance); }

 private:
  static std::unordered_map<id, Record>& map() {
    static std::unordered_map<id, Record> records;
    return records;
  }
};

// The text of the platform's exported string constant `name`, as the wrappers read it; "" when none is exported.
std::string ConstantText(const char* name);

// Puts `implementation` in place of the class method `name` of `target`, after the class's
// +initialize has run; classes that inherit the method keep theirs.
void ReplaceClassMethod(Class target, const char* name, IMP implementation, const char* types);
// Puts `implementation` in place of the +initialize that `target` defines, before its first
// message. Until they are initialised, other classes answer an explicit "initialize" message
// with it too (the GNU runtime's shared table of classes not yet initialised).
void ReplaceInitialize(Class target, IMP implementation);

// A new instance of `made`, allocated as NSObject's "allocWithZone:" allocates.
id AllocateInstance(Class made, SEL allocWithZone, void* zone);

// Sends "dealloc" as NSObject answers it, after a class built here has dropped its record.
void deallocAsRoot(id instance, SEL dealloc);

}  // namespace services

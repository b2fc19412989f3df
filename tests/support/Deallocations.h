// Which native objects were deallocated: the root class's dealloc, which every object's dealloc ends
// in once it really frees the object, is wrapped (once, for the rest of the process) to note each
// watched object as it goes.
#pragma once

#include "platform/objc/Message.h"

#include <map>

namespace testing_support {

class Deallocations {
 public:
  Deallocations();
  ~Deallocations();
  Deallocations(const Deallocations&) = delete;
  Deallocations& operator=(const Deallocations&) = delete;

  // Watches `object` from now on (nil is not watched), forgetting an object freed before at its
  // address; gives `object` back.
  id watch(id object);
  // Whether the watched `object` was deallocated since it was watched.
  bool freed(id object) const;

 private:
  friend struct DeallocationNote;
  std::map<id, bool> freed_;
};

}  // namespace testing_support

// The user defaults' persistent domains as they stood when the object was made, put back and written
// to their files when it ends: what a test stored in any domain (the program's settings among them)
// is gone for the next test, and a domain it made is removed.
#pragma once

#include <objc/objc.h>

namespace testing_support {

class DefaultsSnapshot {
 public:
  DefaultsSnapshot();
  ~DefaultsSnapshot();
  DefaultsSnapshot(const DefaultsSnapshot&) = delete;
  DefaultsSnapshot& operator=(const DefaultsSnapshot&) = delete;

 private:
  // Domain name to its values, retained.
  id domains_;
};

}  // namespace testing_support

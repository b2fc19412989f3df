// The user defaults of a test: on destruction the persistent domains, the argument domain and the
// defaults folder are as they were on construction, in memory and on disk, so the next test in the
// process sees nothing of what this one stored.
#pragma once

#include "platform/objc/Message.h"

#include <filesystem>
#include <set>

namespace testing_support {

class FreshDefaults {
 public:
  FreshDefaults();
  ~FreshDefaults();
  FreshDefaults(const FreshDefaults&) = delete;
  FreshDefaults& operator=(const FreshDefaults&) = delete;

 private:
  id persistent_;  // name -> domain, retained
  id arguments_;   // the argument domain, retained (nil when there was none)
  std::set<std::filesystem::path> files_;
};

}  // namespace testing_support

#include "tests/support/ScratchFolder.h"

#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace testing_support {

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = (Sandbox::current().root() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support

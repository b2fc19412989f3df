/*
 * Claims a new folder in the sandbox's root through mkdtemp, and at destruction restores owner
 * access below it, then deletes everything.
 */
#include "tests/support/TemporaryFolder.h"

#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace testing_support {

TemporaryFolder::TemporaryFolder(const std::string& stem) {
  std::string pattern = (Sandbox::current().root() / (stem + "-XXXXXX")).string();
  // The call edits pattern's own buffer, which is why path_ is taken from it afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder for " + stem);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A test may have made entries it cannot remove without write permission: give it back first.
  std::error_code ignored;
  // The walk enters a folder only at the increment, so the permissions added in the loop body are
  // in place before its contents are read.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support

/*
 * Makes a uniquely named folder under the current sandbox's root, and at destruction reopens its
 * subfolders to the owner before deleting the tree.
 */
#include "tests/support/ScratchFolder.h"

#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace testing_support {

ScratchFolder::ScratchFolder(const std::string& stem) {
  std::string pattern = (Sandbox::current().root() / (stem + "-XXXXXX")).string();
  // mkdtemp writes the unique ending over the X's in place, so pattern is the real path only once
  // this succeeds.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make the folder " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // A test may have left entries it took the write permission from.
  std::error_code ignored;
  // Links are skipped because permissions would follow them and change a target that may lie
  // outside this folder.
  for (auto entry = std::filesystem::recursive_directory_iterator(path_, ignored);
       entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored))
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
      std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support

/*
 * Mounts over a path after giving the calling thread a mount namespace of its own, once per
 * thread. Unmounting acts on the namespace of the thread that calls it, so the object must end on
 * the thread that made it.
 */
#include "tests/support/PrivateMount.h"

#include <sched.h>
#include <string>
#include <sys/mount.h>

namespace testing_support {

namespace {

// A mount namespace of the calling thread's own, whose mounts propagate nowhere.
bool privateNamespace() {
  static thread_local const bool made =
      unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return made;
}

}  // namespace

PrivateMount::PrivateMount(const std::filesystem::path& folder) : folder_(folder) {
  if (!privateNamespace() || mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
  mounted_ = true;
  // A bind mount ignores the read-only flag when first made, so a remount sets it; if that fails,
  // the writable mount is taken away and mounted() is false.
  if (mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) unmount();
}

PrivateMount::PrivateMount(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
  const std::string options = "size=" + std::to_string(bytes);
  mounted_ = privateNamespace() &&
             mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

PrivateMount::PrivateMount(const std::filesystem::path& target, const Bind& bind) : folder_(target) {
  mounted_ = privateNamespace() && mount(bind.source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

PrivateMount::~PrivateMount() { unmount(); }

void PrivateMount::unmount() {
  // Detaches even while files are open there; a second call does nothing.
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  mounted_ = false;
}

}  // namespace testing_support

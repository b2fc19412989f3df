/*
 * Lowers capabilities in the thread's effective set and leaves the permitted set alone, which is
 * what lets the destructor raise them again on the same thread.
 */
#include "tests/support/PermissionsHeld.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

namespace {

// All three capability numbers are below 32, so the first of the two data words holds them.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The thread's own capability sets (system call of version 3: two words each).
struct Capabilities {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};

  bool read() { return syscall(SYS_capget, &header, data) == 0; }
  bool write() { return syscall(SYS_capset, &header, data) == 0; }
};

}  // namespace

PermissionsHeld::PermissionsHeld() {
  Capabilities capabilities;
  if (!capabilities.read()) return;
  // Nothing to give up: dropped_ stays false and the destructor changes nothing.
  if ((capabilities.data[0].effective & kOverrides) == 0) {
    held_ = true;
    return;
  }
  capabilities.data[0].effective &= ~kOverrides;
  held_ = dropped_ = capabilities.write();
}

PermissionsHeld::~PermissionsHeld() {
  if (!dropped_) return;
  Capabilities capabilities;
  if (!capabilities.read()) return;
  // The kernel refuses effective bits that are not permitted.
  capabilities.data[0].effective |= kOverrides & capabilities.data[0].permitted;
  capabilities.write();
}

}  // namespace testing_support

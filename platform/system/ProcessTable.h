// Processes as the kernel lists them under /proc.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace systemshims {

struct ProcessRecord {
  pid_t pid = 0;
  uid_t uid = 0;
  std::string executable;  // the target of /proc/<pid>/exe; "" when it cannot be read
  std::string command;     // the kernel's short name of the process
  unsigned long long startTicks = 0;  // clock ticks after boot
  double launchTime = 0;              // seconds since 1970
  bool zombie = false;                // ended, not yet reaped
};

// The process, or nothing when no process has that pid.
std::optional<ProcessRecord> ReadProcess(pid_t pid);
// The live processes of that user, in pid order.
std::vector<ProcessRecord> ProcessesOfUser(uid_t uid);
// Whether the process that started at `startTicks` has ended (its pid gone, reused or a zombie).
bool HasEnded(pid_t pid, unsigned long long startTicks);

}  // namespace systemshims

/*
 * Reads processes from Linux's /proc, where each has a folder named by its pid. ReadProcess parses
 * one folder, and the listing and the check for an ended process both build on it. A pid can be
 * reused, so the start ticks tell two processes apart. Only the boot time is cached.
 */
#include "platform/system/ProcessTable.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace systemshims {

namespace {

// Takes the btime entry once per run; without it the result is 0.
double bootTime() {
  static const double boot = [] {
    std::ifstream in("/proc/stat");
    for (std::string key; in >> key;) {
      if (key == "btime") {
        double seconds = 0;
        in >> seconds;
        return seconds;
      }
    }
    return 0.0;
  }();
  return boot;
}

// An unreadable file gives "", which ReadProcess then rejects for lack of parentheses.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<ProcessRecord> ReadProcess(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  const std::string folder = "/proc/" + std::to_string(pid);
  // "pid (command) state ppid ..."; the command may hold spaces and parentheses.
  const std::string stat = readAll(folder + "/stat");
  // First "(" to last ")": "42 (a) b) S 1" gives the command "a) b".
  const std::size_t open = stat.find('(');
  const std::size_t close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  struct stat owner {};
  if (::stat(folder.c_str(), &owner) != 0) return std::nullopt;
  ProcessRecord record;
  record.pid = pid;
  record.uid = owner.st_uid;
  record.command = stat.substr(open + 1, close - open - 1);
  std::istringstream fields(stat.substr(close + 1));
  std::string state;
  fields >> state;
  std::string skipped;
  // State is field 3, so this skips fields 4 to 21 and leaves field 22, the start ticks.
  for (int field = 4; field < 22 && fields >> skipped; ++field) {
  }
  fields >> record.startTicks;
  record.zombie = state == "Z" || state == "X";
  // At 100 ticks a second, 5000 ticks mean 50 seconds after boot.
  record.launchTime = bootTime() + static_cast<double>(record.startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::error_code failure;
  // An unreadable link leaves the executable empty without failing the record.
  const auto target = std::filesystem::read_symlink(folder + "/exe", failure);
  if (!failure) record.executable = target.string();
  return record;
}

std::vector<ProcessRecord> ProcessesOfUser(uid_t uid) {
  std::vector<ProcessRecord> found;
  std::error_code failure;
  // Stepped without throwing: a listing that fails part way ends with the processes read so far.
  for (std::filesystem::directory_iterator entry("/proc", failure), end; !failure && entry != end;
       entry.increment(failure)) {
    const std::string name = entry->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process may end between listing and reading; it is then skipped.
    auto record = ReadProcess(static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10)));
    if (record && record->uid == uid && !record->zombie) found.push_back(*record);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
  return found;
}

bool HasEnded(pid_t pid, unsigned long long startTicks) {
  auto record = ReadProcess(pid);
  return !record || record->zombie || record->startTicks != startTicks;
}

}  // namespace systemshims

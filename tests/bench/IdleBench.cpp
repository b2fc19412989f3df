// One run of the idle benchmark: starts a program in a sandbox of its own (HOME, XDG folders,
// GNUstep user folders and daemon port names) on an X server of its own with a tray, waits until it
// shows itself (the program: its icon docked in the tray; the bare application: its titled window)
// and then until it is idle (no CPU used for two seconds), and prints one JSON line: time and CPU to
// showing, resident and private dirty memory from /proc/PID/smaps_rollup, and whether a gdnc of this
// sandbox runs (a daemon started by someone else carries another configuration and does not count).
// Usage: idle_bench gullrake|bare PROGRAM [MAPPINGS]; MAPPINGS > 0 also writes the mappings with the
// most resident memory to standard error. Run through scripts/idle-bench.
#include "tests/bench/BenchSession.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool waitFor(const std::function<bool()>& done, double seconds, std::chrono::milliseconds step) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(step);
  }
  return true;
}

// A viewable window titled `title` among the children of `window` and their descendants, `depth`
// levels down: a window manager reparents a top-level window into a frame of its own.
bool titledWindowShown(Display* display, const char* title, Window window, int depth = 3) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (depth == 0 || !XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    XTextProperty name{};
    if (XGetWMName(display, children[i], &name) && name.value != nullptr)
      found = std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title;
    if (name.value != nullptr) XFree(name.value);
    found = found || titledWindowShown(display, title, children[i], depth - 1);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// User and system CPU time of a process in milliseconds.
double cpuMilliseconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int index = 3; index < 14; ++index) fields >> field;
  long user = 0, system = 0;
  fields >> user >> system;
  return 1000.0 * static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The kB fields of /proc/PID/smaps_rollup.
std::map<std::string, long> memoryOf(pid_t pid) {
  std::map<std::string, long> fields;
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos || line.find(" kB") == std::string::npos) continue;
    fields[line.substr(0, colon)] = std::stol(line.substr(colon + 1));
  }
  return fields;
}

// The mappings of /proc/PID/smaps with the most resident memory, summed per file (anonymous
// and heap mappings by their name), written to standard error.
void writeMappings(pid_t pid, int shown) {
  std::map<std::string, std::pair<long, long>> byName;  // private dirty, resident
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  std::string name;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.find('-') != std::string::npos && first.back() != ':') {
      std::string skip, path;
      words >> skip >> skip >> skip >> skip;
      std::getline(words >> std::ws, path);
      name = path.empty() ? "[anonymous]" : path;
    } else if (first == "Private_Dirty:") {
      long kb = 0;
      words >> kb;
      byName[name].first += kb;
    } else if (first == "Rss:") {
      long kb = 0;
      words >> kb;
      byName[name].second += kb;
    }
  }
  std::vector<std::pair<std::string, std::pair<long, long>>> sorted(byName.begin(), byName.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.second > b.second.second; });
  std::fprintf(stderr, "%10s %10s  mapping\n", "dirty kB", "RSS kB");
  for (int i = 0; i < shown && i < static_cast<int>(sorted.size()); ++i)
    std::fprintf(stderr, "%10ld %10ld  %s\n", sorted[i].second.first, sorted[i].second.second, sorted[i].first.c_str());
}

// The resident memory (kB) of the gdnc processes of this sandbox; -1 when none runs.
long sandboxDaemonMemory() {
  long total = -1;
  for (int pid : testing_support::Sandbox::current().processes("gdnc")) total = std::max(total, 0L) + memoryOf(pid)["Rss"];
  return total;
}

// The program's settings for a run: no first-boot window, the connection test answered locally.
void writePreferences(const std::string& connectivityURL) {
  std::ofstream(testing_support::Sandbox::current().defaults() / "com.kestly.gullrake.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
      << "<key>FirstBoot</key><false/><key>ConnectivityTestURL</key><string>" << connectivityURL
      << "</string></dict></plist>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: idle_bench gullrake|bare PROGRAM [MAPPINGS]\n");
    return 2;
  }
  const std::string kind = argv[1];
  const int mappings = argc > 3 ? std::stoi(argv[3]) : 0;
  BenchSession session;
  writePreferences(session.connectivityURL());
  if (!session.open()) return 1;
  Display* display = session.display;

  const auto started = Clock::now();
  testing_support::ChildProcess program({argv[2]});
  const auto shown = [&] {
    if (kind == "bare") return titledWindowShown(display, "Idle bench", DefaultRootWindow(display));
    return tray_test::findIcon(display, DefaultRootWindow(display)) != None;
  };
  if (!waitFor(shown, 60, std::chrono::milliseconds(2))) {
    std::fprintf(stderr, "idle_bench: %s did not show itself\n", kind.c_str());
    return 1;
  }
  const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  const double shownCpuMs = cpuMilliseconds(program.pid());

  // Idle: the CPU time stays the same for two seconds.
  double last = -1;
  auto stillSince = Clock::now();
  const bool idle = waitFor([&] {
    const double now = cpuMilliseconds(program.pid());
    if (now != last) {
      last = now;
      stillSince = Clock::now();
    }
    return Clock::now() - stillSince >= std::chrono::seconds(2);
  }, 30, std::chrono::milliseconds(100));
  auto memory = memoryOf(program.pid());
  const long daemon = sandboxDaemonMemory();
  if (mappings > 0) writeMappings(program.pid(), mappings);
  std::printf("{\"program\": \"%s\", \"shown_ms\": %.1f, \"shown_cpu_ms\": %.0f, \"idle\": %s, \"cpu_ms\": %.0f, "
              "\"rss_kb\": %ld, \"pss_kb\": %ld, \"private_dirty_kb\": %ld, \"private_clean_kb\": %ld, "
              "\"gdnc\": %s, \"gdnc_rss_kb\": %ld}\n",
              kind.c_str(), shownMs, shownCpuMs, idle ? "true" : "false", last, memory["Rss"], memory["Pss"],
              memory["Private_Dirty"], memory["Private_Clean"], daemon >= 0 ? "true" : "false", std::max(daemon, 0L));
  std::fflush(stdout);
  return 0;
}

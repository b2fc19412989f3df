#include "tests/support/Sandbox.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

namespace {

Sandbox* active = nullptr;

void setVariable(const char* name, const std::filesystem::path& value) { setenv(name, value.c_str(), 1); }

// The processes named `command` started with the sandbox's configuration in their environment.
std::vector<int> processesOf(const std::filesystem::path& configuration, const std::string& command) {
  const std::string marker = "GNUSTEP_CONFIG_FILE=" + configuration.string();
  std::vector<int> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream name(entry.path() / "comm");
    std::string running;
    std::getline(name, running);
    if (running != command) continue;
    std::ifstream environment(entry.path() / "environ");
    for (std::string variable; std::getline(environment, variable, '\0');)
      if (variable == marker) found.push_back(std::stoi(pid));
  }
  return found;
}

// The GNUstep daemons started in the sandbox, by a test or by GNUstep itself (gdnc and gpbs outlive
// their clients).
void endDaemons(const std::filesystem::path& configuration) {
  for (const char* daemon : {"gdnc", "gpbs"})
    for (int pid : processesOf(configuration, daemon)) kill(pid, SIGTERM);
}

}  // namespace

Sandbox::Sandbox() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gullrake-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make the test sandbox");
  root_ = pattern;
  for (auto sub : {"home/.local/share", "home/.config", "home/.cache", "home/Documents", "tmp", "run",
                   "gnustep/Defaults", "gnustep/Library", "gnustep/Local/Library"})
    std::filesystem::create_directories(root_ / sub);
  std::filesystem::permissions(root_ / "run", std::filesystem::perms::owner_all);

  std::ofstream config(root_ / "GNUstep.conf");
  config << "GNUSTEP_USER_CONFIG_FILE=" << (root_ / "no-user-config").string() << "\n"
         << "GNUSTEP_USER_DIR=" << (root_ / "gnustep").string() << "\n"
         << "GNUSTEP_USER_DEFAULTS_DIR=" << defaults().string() << "\n"
         // The machine's library folder, where a test may lay out what the platform searches for.
         << "GNUSTEP_LOCAL_LIBRARY=" << localLibrary().string() << "\n";
  config.close();

  setVariable("HOME", home());
  setVariable("XDG_DATA_HOME", dataHome());
  setVariable("XDG_CONFIG_HOME", home() / ".config");
  setVariable("XDG_CACHE_HOME", home() / ".cache");
  setVariable("XDG_RUNTIME_DIR", root_ / "run");
  setVariable("TMPDIR", temporary());
  // GNUstep keeps the port names of its daemons under $TMP: each sandbox has daemons of its own.
  setVariable("TMP", temporary());
  setVariable("TEMP", temporary());
  setVariable("GNUSTEP_CONFIG_FILE", root_ / "GNUstep.conf");
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // Nothing of the machine's own settings: one time zone, one locale, no proxy, no overrides.
  setenv("TZ", "UTC", 1);
  setenv("LANG", "C.UTF-8", 1);
  for (auto name : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES",
                    "LANGUAGE", "GNUSTEP_TZ", "http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                    "ALL_PROXY", "GULLRAKE_STATUS_BAR", "GULLRAKE_OPENER"})
    unsetenv(name);
  setenv("no_proxy", "127.0.0.1,localhost", 1);
  active = this;
  // GNUstep still uses the sandbox (its port names) while the process exits: the sandbox goes after
  // GNUstep's own exit handlers, which are registered later and so run first.
  static std::filesystem::path removed;
  removed = root_;
  auto remove = [] {
    endDaemons(removed / "GNUstep.conf");
    std::error_code ignored;
    std::filesystem::remove_all(removed, ignored);
  };
  std::atexit(remove);
  // A process ended by the test watchdog leaves nothing behind either.
  std::at_quick_exit(remove);
}

Sandbox::~Sandbox() {
  if (active == this) active = nullptr;
}

Sandbox& Sandbox::current() {
  if (active == nullptr) throw std::logic_error("no test sandbox");
  return *active;
}

std::vector<int> Sandbox::processes(const std::string& command) const {
  return processesOf(root_ / "GNUstep.conf", command);
}

std::filesystem::path Sandbox::makeFolder(const std::string& name) const {
  auto folder = root_ / name;
  std::filesystem::create_directories(folder);
  return folder;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace testing_support

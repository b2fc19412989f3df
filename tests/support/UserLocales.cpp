/*
 * Builds extra locales with localedef on first use and keeps their names and any failures in one
 * static result. UserLocales, UnbuiltLocales and ScopedLocale all go through that result, so
 * whichever comes first waits for the build. A locale that fails is left out of the names and told
 * in the failure text, while the others stay usable.
 */
#include "tests/support/UserLocales.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace {

struct Built {
  std::string failure;
  std::filesystem::path folder;
  std::vector<std::string> names{"C", "C.UTF-8"};
};

// Source and character map of each locale.
constexpr struct {
  const char *source, *charmap;
} kBuilt[] = {{"de_DE", "ISO-8859-1"}, {"tr_TR", "UTF-8"}, {"de_DE", "UTF-8"}};

const Built& built() {
  static const Built result = [] {
    Built b;
    std::error_code error;
    b.folder = std::filesystem::temp_directory_path(error) / ("locales-" + std::to_string(getpid()));
    std::filesystem::create_directories(b.folder, error);
    if (error) {
      b.failure = "no folder for the locales: " + error.message();
      return b;
    }
    // The exit handler cannot capture, and the static result is destroyed before it runs, having
    // been completed after the registration. This copy is constructed before the registration and
    // so outlives the handler.
    static std::filesystem::path removed;
    removed = b.folder;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removed, ignored);
    });
    // All at once: each takes seconds.
    std::vector<std::pair<pid_t, std::string>> started;
    for (const auto& locale : kBuilt) {
      const std::string name = std::string(locale.source) + "." + locale.charmap;
      const std::string target = (b.folder / name).string();
      std::vector<std::string> arguments{"localedef", "-i", locale.source, "-f", locale.charmap, target};
      std::vector<char*> argv;
      // These pointers reach into the strings of arguments, which must stay unchanged until the
      // spawn.
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      pid_t pid = -1;
      if (posix_spawnp(&pid, "localedef", &actions, nullptr, argv.data(), environ) == 0) started.emplace_back(pid, name);
      else b.failure += "localedef does not start; ";
      posix_spawn_file_actions_destroy(&actions);
    }
    for (const auto& [pid, name] : started) {
      int status = 0;
      // Only an interrupted wait is repeated. After another error status stays 0, which reads as a
      // normal exit, and the check for LC_CTYPE decides.
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      // 1: warnings only, the locale is written.
      const bool written = WIFEXITED(status) && WEXITSTATUS(status) <= 1 &&
                           std::filesystem::exists(b.folder / name / "LC_CTYPE", error);
      if (written) b.names.push_back(name);
      else b.failure += "localedef did not build " + name + "; ";
    }
    return b;
  }();
  return result;
}

}  // namespace

std::optional<std::string> UnbuiltLocales() {
  if (built().failure.empty()) return std::nullopt;
  return built().failure + "the locale sources come with the locales package (scripts/bootstrap)";
}

const std::vector<std::string>& UserLocales() { return built().names; }

// The current locale's name is copied because a later setlocale may overwrite the string it
// returned.
ScopedLocale::ScopedLocale(const std::string& name)
    : before_(std::setlocale(LC_ALL, nullptr)), trace_(__FILE__, __LINE__, "in the locale " + name) {
  if (const char* path = std::getenv("LOCPATH")) path_ = path;
  // glibc reads LOCPATH at each setlocale; C.UTF-8 is found without it.
  setenv("LOCPATH", built().folder.c_str(), 1);
  if (std::setlocale(LC_ALL, name.c_str()) == nullptr) ADD_FAILURE() << "the locale " << name << " is not available";
}

ScopedLocale::~ScopedLocale() {
  // Done while LOCPATH still names the built folder, so that the locale of an enclosing
  // ScopedLocale can be found again.
  std::setlocale(LC_ALL, before_.c_str());
  if (path_) setenv("LOCPATH", path_->c_str(), 1);
  else unsetenv("LOCPATH");
}

}  // namespace testing_support

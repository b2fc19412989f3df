// The locales users run, for tests of what must not depend on them: C, C.UTF-8 and locales built
// once per process from the system's sources into a folder of the process (a Latin-1 one, whose
// ctype calls take UTF-8's bytes for letters; Turkish, whose i and I are not each other's case;
// a decimal comma).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Why the locales beyond C and C.UTF-8 could not be built (localedef failed), or nothing.
std::optional<std::string> UnbuiltLocales();

// Every locale's name, C and C.UTF-8 first.
const std::vector<std::string>& UserLocales();

// The process in `name` (every category) while the object lives, each failure of a test reported
// with it; then the process's locale as it was.
class ScopedLocale {
 public:
  explicit ScopedLocale(const std::string& name);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::string before_;
  std::optional<std::string> path_;
  testing::ScopedTrace trace_;
};

}  // namespace testing_support

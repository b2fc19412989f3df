// What the real program's runs in one test leave in the sandbox, removed when the test ends: the
// settings (and their file), the support folder (histories, the lock, unfinished downloads) and the
// downloads.
#pragma once

#include "tests/support/FreshDefaults.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <system_error>

namespace app_testing {

class ProgramRuns {
 public:
  ProgramRuns() = default;
  ~ProgramRuns() {
    const auto& sandbox = testing_support::Sandbox::current();
    std::error_code ignored;
    std::filesystem::remove_all(sandbox.dataHome() / "Gullrake", ignored);
    std::filesystem::remove(sandbox.defaults() / "com.kestly.gullrake.plist", ignored);
  }
  ProgramRuns(const ProgramRuns&) = delete;
  ProgramRuns& operator=(const ProgramRuns&) = delete;

  // An empty folder for the downloads of the runs.
  const std::filesystem::path& downloads() const { return downloads_.path(); }

 private:
  testing_support::FreshDefaults settings_;
  testing_support::ScratchFolder downloads_{"downloads"};
};

}  // namespace app_testing

// What one engine test starts from and leaves: the settings as they were before it, a downloads
// folder of its own, and at its end no check, timer, download or message presenter, no history or
// recent items held, no trouble told, no notification delivered, and no support folder (histories,
// unfinished downloads).
#pragma once

#include "tests/support/FreshDefaults.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>

namespace engine_testing {

class FreshEngine {
 public:
  FreshEngine() = default;
  ~FreshEngine();
  FreshEngine(const FreshEngine&) = delete;
  FreshEngine& operator=(const FreshEngine&) = delete;

  // An empty folder for the test's downloads; not stored as the setting.
  const std::filesystem::path& downloads() const { return downloads_.path(); }

 private:
  testing_support::FreshDefaults settings_;
  testing_support::ScratchFolder downloads_{"downloads"};
};

}  // namespace engine_testing

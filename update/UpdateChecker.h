// The update checker with the settings the application gives it. For now a check finds no newer
// version (Result 0); the fetch and verification of the update information replace this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class FolderItem;

namespace Tide {

class UpdateChecker {
 public:
  // Keeps the file `preferencesFileName` in `preferencesFolder` as the checker's preferences.
  UpdateChecker(std::shared_ptr<FolderItem> preferencesFolder, std::string preferencesFileName);
  virtual ~UpdateChecker() = default;

  // Runs one check; the outcome is left in Result.
  virtual void Execute();
  int Result() const { return result_; }

  std::string ServerPublicRSAKey;
  std::string UpdateURL;
  bool DefaultUseTransparency = true;
  bool HonorIgnored = true;
  std::uint32_t AllowedInteraction = 65535;
  int AllowedStage = 0;
  bool AllowRedirection = false;

 protected:
  int result_ = 0;

 private:
  std::shared_ptr<FolderItem> preferencesFolder_;
  std::string preferencesFileName_;
};

}  // namespace Tide

#include "update/UpdateChecker.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/FolderItem.h"

#include <utility>

namespace Tide {

UpdateChecker::UpdateChecker(std::shared_ptr<FolderItem> preferencesFolder, std::string preferencesFileName)
    : preferencesFolder_(std::move(preferencesFolder)), preferencesFileName_(std::move(preferencesFileName)) {}

void UpdateChecker::Execute() {
  if (UpdateURL.empty()) throw RuntimeException("Tide.UpdateChecker: the update URL is empty");
  result_ = 0;
}

}  // namespace Tide

/*
 * Filters a folder's contents down to existing, visible items, and opens an item's enclosing
 * folder through the system's default application.
 */
#include "common/FolderItemExtensions.h"

#include "platform/framework/files/Opener.h"

namespace FolderItemExtensions {

std::vector<std::shared_ptr<FolderItem>> Items(const std::shared_ptr<FolderItem>& folder) {
  std::vector<std::shared_ptr<FolderItem>> items;
  if (!folder || !folder->Exists() || !folder->Directory()) return items;
  for (const auto& item : folder->Items())
    if (item->Exists() && item->Visible()) items.push_back(item);
  return items;
}

void RevealInFileBrowser(const std::shared_ptr<FolderItem>& item) {
  if (!item || !item->Exists()) return;
  auto parent = item->Parent();
  // An item without a parent is opened itself.
  LaunchWithDefaultApplication(parent ? parent->NativePath() : item->NativePath());
}

}  // namespace FolderItemExtensions

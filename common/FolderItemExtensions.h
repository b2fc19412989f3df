// Helpers on folder items.
#pragma once

#include "platform/framework/files/FolderItem.h"

#include <memory>
#include <vector>

namespace FolderItemExtensions {

// The visible items of a folder in the folder's order; empty for nil, a missing item or a file.
std::vector<std::shared_ptr<FolderItem>> Items(const std::shared_ptr<FolderItem>& folder);
// Shows the folder that holds an existing item in the file browser; nothing for nil or a missing item.
void RevealInFileBrowser(const std::shared_ptr<FolderItem>& item);

}  // namespace FolderItemExtensions

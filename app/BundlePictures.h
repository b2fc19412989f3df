// Where the bundle's pictures lie: each picture name ("rakefeed", "appicon", ...) is backed by
// <name>.png in the bundle's Resources folder.
#pragma once

#include <memory>
#include <string>

class FolderItem;

namespace BundlePictures {

// The file of the picture `name`; nil when the bundle lacks it or the name is no plain file name.
std::shared_ptr<FolderItem> PictureFile(const std::string& name);

}  // namespace BundlePictures

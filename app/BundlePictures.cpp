#include "app/BundlePictures.h"

#include "platform/framework/ApplicationBundle.h"
#include "platform/framework/FolderItem.h"

namespace BundlePictures {

std::shared_ptr<FolderItem> PictureFile(const std::string& name) {
  auto resources = GetFolderItem(System::ResourcesFolder().string());
  auto file = resources && !name.empty() ? resources->Child(name + ".png") : nullptr;
  return file && file->Exists() && !file->Directory() ? file : nullptr;
}

}  // namespace BundlePictures

#include "app/BundlePictures.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Picture.h"

#include <map>

namespace BundlePictures {

std::shared_ptr<FolderItem> PictureFile(const std::string& name) {
  auto resources = GetFolderItem(System::ResourcesFolder().string());
  auto file = resources && !name.empty() ? resources->Child(name + ".png") : nullptr;
  return file && file->Exists() && !file->Directory() ? file : nullptr;
}

std::shared_ptr<Picture> Cached(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Picture>> pictures;
  auto& picture = pictures[name];
  if (!picture) {
    auto file = PictureFile(name);
    try {
      if (file) picture = Picture::Open(file->Path());
    } catch (const IOException&) {
      // Unreadable: asked for again on the next call.
    }
  }
  return picture;
}

}  // namespace BundlePictures

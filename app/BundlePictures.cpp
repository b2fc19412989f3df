/*
 * Pictures are found by name as PNG files of the bundle and kept in one map for the whole process.
 * Cached fills the map, and NameOf searches it by pointer, so a copy of a cached picture has no
 * name.
 */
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

namespace {

std::map<std::string, std::shared_ptr<Picture>>& pictures() {
  static std::map<std::string, std::shared_ptr<Picture>> loaded;
  return loaded;
}

}  // namespace

std::string NameOf(const std::shared_ptr<Picture>& picture) {
  // Names that failed to load have nil entries in the map, and a nil argument would match one of
  // them.
  if (!picture) return "";
  for (const auto& [name, loaded] : pictures())
    if (loaded == picture) return name;
  return "";
}

std::shared_ptr<Picture> Cached(const std::string& name) {
  // Indexing makes a nil entry for a new name, and the reference lets the load below fill it in
  // place.
  auto& picture = pictures()[name];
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

// Where the bundle's pictures lie: each picture name ("rakefeed", "appicon", ...) is backed by
// <name>.png in the bundle's Resources folder.
#pragma once

#include <memory>
#include <string>

class FolderItem;
class Picture;

namespace BundlePictures {

// The file of the picture `name`; nil when the bundle lacks it or the name is no plain file name.
std::shared_ptr<FolderItem> PictureFile(const std::string& name);

// The picture `name`, loaded by the first call that succeeds and kept for the process; nil while it
// cannot be loaded. Every caller gets the same picture.
std::shared_ptr<Picture> Cached(const std::string& name);

// The name `picture` was loaded under by Cached; "" for a picture that was not.
std::string NameOf(const std::shared_ptr<Picture>& picture);

inline std::shared_ptr<Picture> rakefeed() { return Cached("rakefeed"); }
inline std::shared_ptr<Picture> rakebutton() { return Cached("rakebutton"); }
// "import" and "export" (a keyword).
inline std::shared_ptr<Picture> importPicture() { return Cached("import"); }
inline std::shared_ptr<Picture> exportPicture() { return Cached("export"); }
inline std::shared_ptr<Picture> appicon() { return Cached("appicon"); }
inline std::shared_ptr<Picture> toolicon_magnet() { return Cached("toolicon_magnet"); }
inline std::shared_ptr<Picture> toolicon_file() { return Cached("toolicon_file"); }
inline std::shared_ptr<Picture> toolicon_link() { return Cached("toolicon_link"); }

}  // namespace BundlePictures

// The file-name extension of a file item, its name without it, its icon, and showing it in the file
// manager.
#pragma once

#include "platform/framework/files/FolderItem.h"

#include <memory>
#include <string>

class Picture;

namespace MacOSFolderItemExtension {

// The text after the last ".", or "" when the name has no dot, is a dot name such as
// ".profile", ends in a dot, or has a blank after its last dot. NilObjectException for nullptr.
std::string Extension(const std::shared_ptr<FolderItem>& item);
// The name without the extension and its dot. NilObjectException for nullptr.
std::string NameNoExtension(const std::shared_ptr<FolderItem>& item);
// The platform's icon of the file as a picture of size x size points; nullptr when there is none.
std::shared_ptr<Picture> Icon(const std::shared_ptr<FolderItem>& item, int size);
// Opens the file manager with the item selected (or its folder, where the file manager cannot select);
// nothing for nullptr. A failure is not reported.
void RevealInFinder(const std::shared_ptr<FolderItem>& item);

}  // namespace MacOSFolderItemExtension

// The file-name extension of a file item, and its name without it.
#pragma once

#include "platform/framework/FolderItem.h"

#include <memory>
#include <string>

namespace MacOSFolderItemExtension {

// The text after the last ".", or "" when the name has no dot, is a dot name such as
// ".profile", ends in a dot, or has a blank after its last dot. NilObjectException for nullptr.
std::string Extension(const std::shared_ptr<FolderItem>& item);
// The name without the extension and its dot. NilObjectException for nullptr.
std::string NameNoExtension(const std::shared_ptr<FolderItem>& item);

}  // namespace MacOSFolderItemExtension

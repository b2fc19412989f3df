// The user's folders, as the XDG base-directory and user-directory conventions place them.
#pragma once

#include "platform/framework/files/FolderItem.h"

#include <memory>

namespace SpecialFolder {

// $XDG_DATA_HOME, else ~/.local/share; made (private to the user) when missing.
std::shared_ptr<FolderItem> ApplicationData();
// XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs), else ~/Documents.
std::shared_ptr<FolderItem> Documents();
// A private folder (mode 0700) made under $TMPDIR (else /tmp) the first time it is asked for; the
// same folder for the rest of the process. It is left in place at exit, since items in it may be
// meant to outlive the process, until RemoveTemporary.
std::shared_ptr<FolderItem> Temporary();
// Removes the temporary folder, if one was made, with all it holds: the program's last step when
// nothing in it outlives the process.
void RemoveTemporary();

}  // namespace SpecialFolder

// A new empty file (mode 0600) with a unique name in the temporary folder; nullptr when none can be made.
std::shared_ptr<FolderItem> GetTemporaryFolderItem();

// The file operations the checker, the update window and the installer share.
#pragma once

#include <memory>
#include <string>

class FolderItem;

namespace Tide {

// The MD5 digest of the file's bytes as 32 hexadecimal digits; "" for nil, a missing or unreadable
// file, or a read that fails.
std::string HashOfFile(const std::shared_ptr<FolderItem>& file);
// A new empty folder private to the user (mode 0700) in the temporary folder; nullptr when none
// can be made.
std::shared_ptr<FolderItem> GetTemporaryFolder();
// Removes the item and, for a folder, what it holds, as far as it is writeable. Symbolic links are
// removed themselves, never followed.
void DeleteRecursive(const std::shared_ptr<FolderItem>& item);
// Whether the item and everything in it can be written; symbolic links are judged themselves and
// never followed.
bool IsWriteableRecursive(const std::shared_ptr<FolderItem>& item);
// The temporary folders of updates in progress are listed in "Tide_Leftovers" in `folder`, so that
// the next start removes what an interrupted update left behind; this removes those listed before
// (only folders of the temporary kind that are ours, never through a link) and starts a new list.
void KeepLeftoversIn(const std::shared_ptr<FolderItem>& folder);
// Adds a temporary folder to the list (nothing when no list is kept).
void RecordLeftover(const std::shared_ptr<FolderItem>& folder);
// The running application's bundle: the folder that holds its executable and resources.
std::shared_ptr<FolderItem> TrueExecutableFile();

}  // namespace Tide

// The workspace's file operations over POSIX calls, and the freedesktop Trash of the user's data
// folder. Every file name must be one plain name inside its folder: a name with "/" or NUL, "."
// or ".." or an empty one refuses the whole operation before anything changes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace systemshims {

// "copy", "move", "link", "destroy", "recycle" and "duplicate" on the named entries of `source`
// (copy, move and link into `destination`, which must be a folder). False when the operation is
// unknown, a name is refused, an entry is missing, a target exists, or a system call fails; the
// entries done before a failure stay done.
bool PerformFileOperation(const std::string& operation, const std::filesystem::path& source,
                          const std::filesystem::path& destination, const std::vector<std::string>& names);

// Moves the entry into the user's Trash ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash) with
// its .trashinfo record; answers where it now lies, or "" when it could not be moved.
std::filesystem::path MoveToTrash(const std::filesystem::path& entry);

// A copy next to the entry named "<name> copy<.ext>" (then " copy 2", ...); "" on failure.
std::filesystem::path Duplicate(const std::filesystem::path& entry);

// "file://" and the absolute path with every byte outside the unreserved set and "/" as %XX.
std::string FileURI(const std::filesystem::path& path);

// A name that is one plain entry of a folder.
bool IsPlainName(const std::string& name);

}  // namespace systemshims

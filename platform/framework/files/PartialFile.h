// The hidden file a download or a file written whole fills beside its target until it is renamed
// into place. Its name carries a marker of this program's own, and the writer that fills it holds a
// lock on it, so that the files a killed process left can be told apart from running writes and
// from the user's files.
#pragma once

#include <filesystem>
#include <string>

namespace Net::PartialFile {

// Makes the locked partial file for `target` in the target's folder, close-on-exec, with the mode
// open(2) gives a new file (0666 less the umask); answers its descriptor and sets `made`, or
// answers -1 with errno set.
int Make(const std::filesystem::path& target, std::filesystem::path& made);

// Whether `name` is shaped like the name Make gives: "." + name + ".gullrake-partial-" + 6 letters
// or digits.
bool IsPartialName(const std::string& name);

// Removes the partial files directly in `folder` that no transfer holds any more: regular files
// only, no link followed. Answers how many went.
int RemoveAbandoned(const std::filesystem::path& folder);

}  // namespace Net::PartialFile

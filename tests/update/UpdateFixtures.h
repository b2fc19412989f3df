// What the tests of the archive tool, the update window and the installer share: files written in
// the sandbox, zip archives packed from folders or made entry by entry (traversal and link entries
// included), and waiting for a process outside this one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace update_testing {

// Runs the archive tool built with the tests.
void UseArchiveTool();

// Writes `text` to `path` (its folders made) with the permission bits `mode`.
void WriteFile(const std::filesystem::path& path, const std::string& text, int mode = 0644);

// One entry of a made archive: a file with its content, or with `link` a symbolic link to `content`.
struct ZipEntry {
  std::string name;
  std::string content;
  bool link = false;
  // The mode of a file entry.
  unsigned mode = 0644;
};
// A zip archive holding exactly `entries`, in order, compressed.
void MakeZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries);
// A zip archive of `folder`, its entries under the folder's name.
void PackFolder(const std::filesystem::path& folder, const std::filesystem::path& archive);

// A new application folder `name` in `parent`: an executable `executable` that writes its first
// line `who` and then its arguments, one a line, to `marker`, and lib/x.txt.
std::filesystem::path MakeApplication(const std::filesystem::path& parent, const std::string& name,
                                      const std::string& executable, const std::string& who,
                                      const std::filesystem::path& marker);

// Checks `done` every 50 ms for up to `seconds`; whether it came to hold. For events of other
// processes, which no event loop of ours reports.
bool WaitFor(const std::function<bool()>& done, double seconds);

// Every path under `folder` whose file name is `name`.
std::vector<std::filesystem::path> FindNamed(const std::filesystem::path& folder, const std::string& name);

}  // namespace update_testing

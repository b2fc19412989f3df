/*
 * Works out where the user's folders lie, from the user's settings first and fixed defaults after,
 * and hands them out as FolderItem objects. absoluteVariable gives an empty string for a value it
 * rejects, which sends its callers to their next choice. The temporary folder is the one piece of
 * shared state: temporaryFolder keeps its path, GetTemporaryFolderItem puts files in it and
 * RemoveTemporary deletes it.
 */
#include "platform/framework/files/SpecialFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// The value of an environment variable when it is an absolute path.
std::string absoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : "";
}

std::filesystem::path home() {
  std::string fromEnvironment = absoluteVariable("HOME");
  if (!fromEnvironment.empty()) return fromEnvironment;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

std::filesystem::path configHome() {
  std::string configured = absoluteVariable("XDG_CONFIG_HOME");
  return configured.empty() ? home() / ".config" : std::filesystem::path(configured);
}

// The line XDG_DOCUMENTS_DIR="$HOME/..." or XDG_DOCUMENTS_DIR="/..." of user-dirs.dirs.
std::filesystem::path documentsFromUserDirs() {
  std::ifstream dirs(configHome() / "user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    // Also skips a line that is nothing but the key: it ends in a quote, but its 19 characters are
    // fewer than the 20 of key and closing quote together.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // Cuts six characters, slash included: $HOME/Papers leaves Papers, while /Papers would be
    // absolute and replace home().
    if (value.rfind("$HOME/", 0) == 0) return home() / value.substr(6);
    if (value.front() == '/') return value;
  }
  return {};
}

// Makes `folder` and its missing parents, each private to the user (a new account has no data folder yet).
void makeFolders(const std::filesystem::path& folder) {
  if (folder.empty() || folder == folder.root_path() || access(folder.c_str(), F_OK) == 0) return;
  // mkdir makes one level only, so the parents come first; the recursion stops at a folder that
  // exists, whose mode stays as it is.
  makeFolders(folder.parent_path());
  mkdir(folder.c_str(), 0700);
}

std::filesystem::path makePrivateFolder() {
  std::string base = absoluteVariable("TMPDIR");
  std::string pattern = (std::filesystem::path(base.empty() ? "/tmp" : base) / "gullrake-XXXXXX").string();
  // mkdtemp writes the unique name over the six X in pattern itself and makes the folder with mode
  // 0700.
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// The process's temporary folder; made by the first call that asks to `make` it (empty until then,
// or when it cannot be made).
const std::filesystem::path& temporaryFolder(bool make) {
  static std::filesystem::path folder;
  static bool made = false;
  if (make && !made) {
    // Set before the attempt, so that a failure is remembered and not tried again.
    made = true;
    folder = makePrivateFolder();
  }
  return folder;
}

}  // namespace

namespace SpecialFolder {

std::shared_ptr<FolderItem> ApplicationData() {
  std::string configured = absoluteVariable("XDG_DATA_HOME");
  std::filesystem::path folder = configured.empty() ? home() / ".local/share" : std::filesystem::path(configured);
  makeFolders(folder);
  return std::make_shared<FolderItem>(folder);
}

std::shared_ptr<FolderItem> Documents() {
  std::filesystem::path configured = documentsFromUserDirs();
  return std::make_shared<FolderItem>(configured.empty() ? home() / "Documents" : configured);
}

std::shared_ptr<FolderItem> Temporary() {
  const std::filesystem::path& folder = temporaryFolder(true);
  if (folder.empty()) return nullptr;
  return std::make_shared<FolderItem>(folder);
}

void RemoveTemporary() {
  // Asks with false, so that cleaning up does not first make a folder.
  const std::filesystem::path& folder = temporaryFolder(false);
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

}  // namespace SpecialFolder

std::shared_ptr<FolderItem> GetTemporaryFolderItem() {
  auto folder = SpecialFolder::Temporary();
  if (!folder) return nullptr;
  std::string pattern = (folder->Path() / "item-XXXXXX").string();
  int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  // Only the name is wanted; the empty file stays and keeps it taken.
  close(descriptor);
  return std::make_shared<FolderItem>(pattern);
}

// The names of the files made for new items: free names, tag folders, copies found under another name.
#include "common/Helpers.h"
#include "engine/DownloadType.h"
#include "engine/GurkCoreDetail.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace GurkCore {

using namespace detail;

namespace {

constexpr std::size_t kNameMax = 255;

// `base` + `tail` in at most kNameMax bytes: the base is cut at a character boundary.
std::string fitted(const std::string& base, const std::string& tail) {
  std::size_t keep = std::min(base.size(), kNameMax - tail.size());
  while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  return base.substr(0, keep) + tail;
}

// The child of `folder` named `base` + "." + `extension`, with " (`number`)" added from the second.
std::shared_ptr<FolderItem> numbered(const FolderItem& folder, const std::string& base, const std::string& extension,
                                     int number) {
  std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
  return folder.Child(fitted(base, suffix + "." + extension));
}

// A name in the form a listing of names is searched by: ASCII letters in lower case, so that a
// folder that does not tell case apart finds its file of another case.
std::string listed(std::string name) { return ascii::lowered(std::move(name)); }

// Whether the file is there. `names`, the folder's listing when given, tells the names that surely
// are not without asking the disk; a name beyond ASCII is asked for (a folder may fold it otherwise).
bool present(const FolderItem& file, const std::unordered_set<std::string>* names) {
  const std::string name = file.Name();
  const bool plain = std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (names && plain && !names->contains(listed(name))) return false;
  return file.Exists();
}

// The names freeChild gives `base` + "." + `extension` in turn that are taken, up to `own` and
// beyond it as far as they are taken.
std::vector<std::filesystem::path> takenNames(const FolderItem& folder, const std::string& base,
                                              const std::string& extension, const std::filesystem::path& own) {
  std::vector<std::filesystem::path> names;
  bool pastOwn = false;
  for (int number = 1; number < 1000; ++number) {
    auto child = numbered(folder, base, extension, number);
    if (!child) break;
    pastOwn = pastOwn || child->Path() == own;
    if (child->Exists() || pendingTargets().contains(child->Path()))
      names.push_back(child->Path());
    else if (pastOwn)
      break;
  }
  return names;
}

// Whether the file is a plain one, no link.
bool plainFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::regular;
}

// Whether both are plain files (no links) that hold the same bytes.
bool sameBytes(const std::filesystem::path& one, const std::filesystem::path& other) {
  std::error_code error;
  if (!plainFile(one) || !plainFile(other) ||
      std::filesystem::file_size(one, error) != std::filesystem::file_size(other, error) || error)
    return false;
  std::ifstream first(one, std::ios::binary);
  std::ifstream second(other, std::ios::binary);
  return first && second &&
         std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

// Whether both hold the same bytes, or are torrents of one release: a tracker's own key or comment
// changes the bytes but not the info dictionary.
bool sameRelease(const std::filesystem::path& one, const std::filesystem::path& other) {
  if (sameBytes(one, other)) return true;
  if (!plainFile(one) || !plainFile(other)) return false;
  const std::string info = DownloadType::InfoDictionary(one);
  return !info.empty() && info == DownloadType::InfoDictionary(other);
}

}  // namespace

namespace detail {

std::optional<std::unordered_set<std::string>> namesIn(const FolderItem& folder) {
  std::error_code error;
  std::unordered_set<std::string> names;
  for (std::filesystem::directory_iterator entry(folder.Path(), error), end; !error && entry != end; entry.increment(error))
    names.insert(listed(entry->path().filename().string()));
  if (error) return std::nullopt;
  return names;
}

std::shared_ptr<FolderItem> freeChild(const FolderItem& folder, const std::string& base, const std::string& extension,
                                      const std::unordered_set<std::string>* names) {
  for (int number = 1; number < 1000; ++number) {
    auto child = numbered(folder, base, extension, number);
    if (!child) break;
    if (!pendingTargets().contains(child->Path()) && !present(*child, names)) return child;
  }
  throw NilObjectException("no free name for " + base);
}

std::shared_ptr<FolderItem> tagFolder(const FolderItem& downloads, const std::string& tag) {
  return tag.empty() ? nullptr : downloads.Child(fitted(tag, ""));
}

std::shared_ptr<FolderItem> targetFolder(const FolderItem& downloads, const std::string& tag, bool organize) {
  auto folder = std::make_shared<FolderItem>(downloads.Path());
  if (!organize || tag.empty()) return folder;
  auto sub = tagFolder(*folder, tag);
  if (!sub) throw NilObjectException("no folder for the tag " + tag);
  if (!sub->Exists()) sub->CreateAsFolder();
  if (!sub->Directory()) throw IOException("the folder for the tag " + tag + " cannot be made");
  return sub;
}

}  // namespace detail

std::filesystem::path Retyped(const std::filesystem::path& file, const std::string& base, const std::string& extension) {
  try {
    auto renamed = freeChild(FolderItem(file.parent_path()), base, extension);
    std::filesystem::rename(file, renamed->Path());
    // The record told this download from one under way by its first name, which is gone.
    if (pendingTargets().contains(file)) recordUnfinished({file}, renamed->Path());
    return renamed->Path();
  } catch (const std::exception& error) {
    Helpers::Log("GurkCore.Retyped :: " + file.filename().string() + " keeps its name (" + error.what() + ")",
                 Helpers::kDebug);
    return file;
  }
}

bool RemovedAsCopy(const std::filesystem::path& target, const std::filesystem::path& file) {
  auto pending = pendingTargets().find(target);
  if (pending == pendingTargets().end() || file.extension().empty()) return false;
  auto names = takenNames(FolderItem(file.parent_path()), pending->second.base, file.extension().string().substr(1), file);
  auto own = std::ranges::find(names, file);
  for (auto name = names.begin(); name != names.end(); ++name) {
    if (*name == file || pendingTargets().contains(*name) || !sameRelease(*name, file)) continue;
    // Of two equal files, the one under the later name goes.
    const std::filesystem::path copy = name < own ? file : *name;
    std::error_code error;
    if (!std::filesystem::remove(copy, error)) continue;
    Helpers::Log("GurkCore.RemovedAsCopy :: " + copy.filename().string() + " was already there as " +
                     (copy == file ? *name : file).filename().string(),
                 Helpers::kDebug);
    if (copy == file) return true;
  }
  return false;
}

}  // namespace GurkCore

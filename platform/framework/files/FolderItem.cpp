/*
 * Wraps one absolute, normalized path and asks the file system afresh for each answer; only the
 * path and the last error code are held between calls. Queries of type, size, owner and
 * permissions go through linkStatus, which looks at a link itself, while the access checks follow
 * it. Changing operations hand the result of their system call to record, which reads errno and so
 * must run before anything else can set it. Count, Item and Items share sortedEntries and
 * therefore one order.
 */
#include "platform/framework/files/FolderItem.h"

#include "platform/framework/files/BinaryStream.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FileReplacement.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/files/TextInputStream.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/EncodingFunctions.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Accepts a single path component. Child and renaming rely on it to stay in the folder: ".." or a
// name with "/" would lead elsewhere, and a NUL would cut the path short in system calls.
bool acceptableName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::optional<struct stat> linkStatus(const std::filesystem::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  return info;
}

FolderItem::Time toTime(const struct timespec& moment) {
  // The cast is needed where the clock counts in units coarser than a nanosecond.
  return FolderItem::Time(std::chrono::duration_cast<FolderItem::Time::duration>(
      std::chrono::seconds(moment.tv_sec) + std::chrono::nanoseconds(moment.tv_nsec)));
}

std::vector<std::string> sortedEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code forms report failure without throwing: an unreadable folder gives an empty
  // list, and an error midway ends the loop with the names read so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    names.push_back(it->path().filename().string());
  // The system lists entries in no fixed order; sorting by bytes makes Item's indexes repeatable,
  // with "B" before "a".
  std::sort(names.begin(), names.end());
  return names;
}

// Bytes from 0x80 up pass unescaped, which keeps the multi-byte characters of UTF-8 whole in
// ShellPath.
bool shellSafe(unsigned char c) {
  return ascii::isAlnum(static_cast<char>(c)) || c >= 0x80 || std::string_view("/._-+,:@%=^").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

FolderItem::FolderItem(const std::filesystem::path& nativePath)
    : path_(std::filesystem::absolute(nativePath).lexically_normal()) {
  // Normalizing "/a/b/" keeps an empty last component. Dropping it gives "/a/b", from which Name
  // takes "b" and Parent "/a"; the root has no relative path and stays "/".
  if (path_.has_relative_path() && !path_.has_filename()) path_ = path_.parent_path();
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name) const {
  if (!acceptableName(name)) return nullptr;
  return std::make_shared<FolderItem>(path_ / name);
}

std::shared_ptr<FolderItem> FolderItem::Parent() const {
  if (!path_.has_relative_path()) return nullptr;
  return std::make_shared<FolderItem>(path_.parent_path());
}

std::string FolderItem::Name() const { return path_.has_relative_path() ? path_.filename().string() : path_.string(); }

void FolderItem::Name(const std::string& newName) {
  if (!acceptableName(newName) || !path_.has_relative_path()) {
    // No system call has run at this point, so the code is set directly instead of through record.
    lastErrorCode_ = EINVAL;
    return;
  }
  std::filesystem::path renamed = path_.parent_path() / newName;
  // With RENAME_NOREPLACE the kernel itself refuses an existing target (EEXIST), so no item can
  // appear between a check and the rename.
  bool succeeded = renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, renamed.c_str(), RENAME_NOREPLACE) == 0;
  record(succeeded);
  // The object follows the item to its new name; after a failure it still designates the old one.
  if (succeeded) path_ = renamed;
}

std::string FolderItem::NativePath() const { return path_.string(); }

std::string FolderItem::ShellPath() const {
  std::string quoted;
  for (unsigned char c : path_.string()) {
    if (!shellSafe(c)) quoted += '\\';
    quoted += static_cast<char>(c);
  }
  return quoted;
}

std::string FolderItem::URLPath() const {
  std::string url = "file://" + EncodeURLPath(path_.string());
  // A link to a folder gets no "/", since Directory looks at the link itself.
  if (Directory() && url.back() != '/') url += '/';
  return url;
}

bool FolderItem::Exists() const { return linkStatus(path_).has_value(); }

bool FolderItem::Directory() const {
  auto info = linkStatus(path_);
  return info && S_ISDIR(info->st_mode);
}

bool FolderItem::Visible() const { return Name().front() != '.'; }

// access judges by the real user and follows links, so a dangling link is not readable although
// Exists answers true for it.
bool FolderItem::IsReadable() const { return access(path_.c_str(), R_OK) == 0; }

bool FolderItem::IsWriteable() const { return access(path_.c_str(), W_OK) == 0; }

bool FolderItem::IsExecutable() const { return access(path_.c_str(), X_OK) == 0; }

bool FolderItem::OwnedByUser() const {
  auto info = linkStatus(path_);
  return info && info->st_uid == getuid();
}

// A link counts as 0, not as the size of its target.
std::int64_t FolderItem::Length() const {
  auto info = linkStatus(path_);
  return info && S_ISREG(info->st_mode) ? info->st_size : 0;
}

std::optional<FolderItem::Time> FolderItem::CreationDate() const {
  struct statx info {};
  if (statx(AT_FDCWD, path_.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &info) != 0) return std::nullopt;
  // stx_mask tells which fields the kernel filled in; without the STATX_BTIME bit the birth time
  // has no meaning and the modification time stands in.
  const struct statx_timestamp& moment = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
  return toTime({static_cast<time_t>(moment.tv_sec), static_cast<long>(moment.tv_nsec)});
}

int FolderItem::Permissions() const {
  auto info = linkStatus(path_);
  // The mask drops the file-type bits and keeps the permission, set-id and sticky bits: 0100644
  // becomes 0644.
  return info ? static_cast<int>(info->st_mode & 07777) : -1;
}

void FolderItem::Permissions(int mode) { record(chmod(path_.c_str(), static_cast<mode_t>(mode & 07777)) == 0); }

int FolderItem::Count() const { return Directory() ? static_cast<int>(sortedEntries(path_).size()) : 0; }

std::shared_ptr<FolderItem> FolderItem::Item(int index) const {
  if (!Directory() || index < 1) return nullptr;
  auto names = sortedEntries(path_);
  if (static_cast<std::size_t>(index) > names.size()) return nullptr;
  // Indexes count from 1: with entries a, b and c, index 3 takes names[2], and index 4 has been
  // answered with nullptr above.
  return std::make_shared<FolderItem>(path_ / names[static_cast<std::size_t>(index) - 1]);
}

std::vector<std::shared_ptr<FolderItem>> FolderItem::Items() const {
  std::vector<std::shared_ptr<FolderItem>> items;
  if (!Directory()) return items;
  for (const auto& name : sortedEntries(path_)) items.push_back(std::make_shared<FolderItem>(path_ / name));
  return items;
}

// The umask is taken off 0777: with 022 the folder gets 0755.
void FolderItem::CreateAsFolder() { record(mkdir(path_.c_str(), 0777) == 0); }

void FolderItem::Delete() {
  // rmdir refuses a folder that still has entries, so nothing is removed recursively.
  if (Directory()) record(rmdir(path_.c_str()) == 0);
  else record(unlink(path_.c_str()) == 0);
}

// Copying /a/x to an existing folder /b gives /b/x; a destination that is no folder, a link to one
// included, is taken as the full target path.
std::filesystem::path FolderItem::destinationFor(const FolderItem& destination) const {
  return destination.Directory() ? destination.path_ / path_.filename() : destination.path_;
}

void FolderItem::CopyFileTo(const FolderItem& destination) {
  std::filesystem::path target = destinationFor(destination);
  auto info = linkStatus(path_);
  // errno still holds the reason lstat failed, because nothing has run since.
  if (!info) return record(false);
  if (!S_ISREG(info->st_mode)) {
    lastErrorCode_ = S_ISDIR(info->st_mode) ? EISDIR : EINVAL;
    return;
  }
  // A dangling link at the target also counts as an existing item.
  if (linkStatus(target)) {
    lastErrorCode_ = EEXIST;
    return;
  }
  try {
    FileReplacement copy(target, path_);
    // fchmod ignores the umask, so the source's bits carry over exactly. It comes before Commit,
    // which is not reached when setting them fails.
    if (fchmod(copy.descriptor(), info->st_mode & 07777) != 0) return record(false);
    copy.Commit();
    lastErrorCode_ = 0;
  } catch (const IOException& e) {
    lastErrorCode_ = e.ErrorNumber();
  }
}

void FolderItem::Launch() const { LaunchWithDefaultApplication(path_.string()); }

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
  try {
    // Only an IOException turns into nullptr; other exceptions reach the caller. LastErrorCode
    // keeps its earlier value.
    return TextInputStream::Open(*this);
  } catch (const IOException&) {
    return nullptr;
  }
}

std::shared_ptr<BinaryStream> FolderItem::CreateBinaryFile() const {
  try {
    return BinaryStream::Create(*this, true);
  } catch (const IOException&) {
    return nullptr;
  }
}

// The reference is the plain path, so an item moved or renamed after saving is not found by
// FromSaveInfo.
std::string FolderItem::SaveInfo() const { return path_.string(); }

std::shared_ptr<FolderItem> FolderItem::FromSaveInfo(const std::string& saveInfo) {
  auto item = GetFolderItem(saveInfo);
  return item && item->Exists() ? item : nullptr;
}

void FolderItem::record(bool succeeded) { lastErrorCode_ = succeeded ? 0 : errno; }

std::shared_ptr<FolderItem> GetFolderItem(const std::string& nativePath) {
  if (nativePath.empty() || nativePath.find('\0') != std::string::npos) return nullptr;
  return std::make_shared<FolderItem>(nativePath);
}

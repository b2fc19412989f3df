/*
 * Carries out named operations on the entries of a folder, moves entries to the Trash and makes
 * numbered copies. A batch is first checked as a whole, then each name is joined to the source
 * folder and dispatched to the helper for its operation. Presence is tested without following
 * symbolic links, so a dangling link still counts as an entry or as an occupied target. Trashing
 * runs in a fixed order: the record file claims a free name, the entry moves under that name, and
 * the record is withdrawn if the move fails.
 */
#include "platform/system/FileOperations.h"

#include "platform/framework/runtime/EncodingFunctions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace systemshims {

namespace fs = std::filesystem;

namespace {

fs::path trashFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is ignored in favour of HOME. With neither set, the result
  // is "/.local/share/Trash".
  if (data != nullptr && *data == '/') return fs::path(data) / "Trash";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "/") / ".local/share/Trash";
}

std::string localTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The formatted time takes 19 characters and a terminator, so it fits.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Creates "<folder>/<name><suffix>.trashinfo" (or name.2, name.3, ...) exclusively; the name used.
std::string claimTrashName(const fs::path& info, const std::string& name, const std::string& record) {
  for (int attempt = 1; attempt < 10000; ++attempt) {
    std::string candidate = attempt == 1 ? name : name + "." + std::to_string(attempt);
    // O_EXCL makes creating the record the claim itself: two processes trashing "a.txt" at once
    // cannot both get that name, and the loser goes on to "a.txt.2".
    int fd = ::open((info / (candidate + ".trashinfo")).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      // Only a taken name is worth another attempt. Other errors, such as a missing permission,
      // would recur for the next name too.
      if (errno == EEXIST) continue;
      return {};
    }
    bool written = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    // The close runs whatever the write gave, and its result counts because some file systems
    // report a write error only then.
    written = ::close(fd) == 0 && written;
    if (written) return candidate;
    fs::remove(info / (candidate + ".trashinfo"));
    return {};
  }
  return {};
}

// A rename, or a copy and removal across file systems.
bool moveEntry(const fs::path& from, const fs::path& to) {
  std::error_code failure;
  // A POSIX rename silently replaces an existing file, so an occupied target is refused
  // beforehand.
  if (fs::exists(fs::symlink_status(to, failure))) return false;
  fs::rename(from, to, failure);
  if (!failure) return true;
  if (failure != std::errc::cross_device_link) return false;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, failure);
  if (failure) return false;
  // The source is removed only after the whole copy has succeeded, so a failed copy leaves the
  // original in place.
  fs::remove_all(from, failure);
  return !failure;
}

bool copyEntry(const fs::path& from, const fs::path& to) {
  std::error_code failure;
  if (fs::exists(fs::symlink_status(to, failure))) return false;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, failure);
  return !failure;
}

bool isPresent(const fs::path& entry) {
  std::error_code failure;
  return fs::exists(fs::symlink_status(entry, failure));
}

bool performOne(const std::string& operation, const fs::path& entry, const fs::path& target) {
  std::error_code failure;
  if (operation == "copy") return copyEntry(entry, target);
  if (operation == "move") return moveEntry(entry, target);
  if (operation == "link") {
    if (isPresent(target)) return false;
    fs::create_symlink(entry, target, failure);
    return !failure;
  }
  // On error remove_all returns the largest value of its unsigned type, which is above zero, so
  // the error code must be tested too. A count of zero means that nothing was there.
  if (operation == "destroy") return fs::remove_all(entry, failure) > 0 && !failure;
  if (operation == "recycle") return !MoveToTrash(entry).empty();
  if (operation == "duplicate") return !Duplicate(entry).empty();
  return false;
}

}  // namespace

// Names like ".profile" or "..a" pass, since only the exact "." and ".." are special. NUL is
// refused because a system call would end the path there and act on a shorter name.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string FileURI(const fs::path& path) { return "file://" + EncodeURLPath(fs::absolute(path).string()); }

bool PerformFileOperation(const std::string& operation, const fs::path& source, const fs::path& destination,
                          const std::vector<std::string>& names) {
  static const std::vector<std::string> known = {"copy", "move", "link", "destroy", "recycle", "duplicate"};
  if (std::find(known.begin(), known.end(), operation) == known.end() || source.empty()) return false;
  if (names.empty() || !std::all_of(names.begin(), names.end(), IsPlainName)) return false;
  const bool intoDestination = operation == "copy" || operation == "move" || operation == "link";
  std::error_code failure;
  // Only copy, move and link need a destination; for the other operations it is ignored and may be
  // empty.
  if (intoDestination && (destination.empty() || !fs::is_directory(destination, failure))) return false;
  for (const auto& name : names) {
    const fs::path entry = source / name;
    if (!isPresent(entry) || !performOne(operation, entry, intoDestination ? destination / name : fs::path())) return false;
  }
  return true;
}

fs::path MoveToTrash(const fs::path& entry) {
  std::error_code failure;
  const fs::path absolute = fs::absolute(entry, failure);
  // The filename test refuses "/" and paths that end in a slash, which would leave no name to file
  // the entry under.
  if (failure || !isPresent(absolute) || !absolute.has_filename()) return {};
  const fs::path trash = trashFolder();
  fs::create_directories(trash / "files", failure);
  fs::create_directories(trash / "info", failure);
  if (failure) return {};
  const std::string record = "[Trash Info]\nPath=" + EncodeURLPath(absolute.string()) +
                             "\nDeletionDate=" + localTimeNow() + "\n";
  const std::string name = claimTrashName(trash / "info", absolute.filename().string(), record);
  if (name.empty()) return {};
  if (!moveEntry(absolute, trash / "files" / name)) {
    // Without this the Trash would keep a record for an entry that never arrived.
    fs::remove(trash / "info" / (name + ".trashinfo"), failure);
    return {};
  }
  return trash / "files" / name;
}

fs::path Duplicate(const fs::path& entry) {
  if (!isPresent(entry) || !entry.has_filename()) return {};
  // A folder keeps its dots, so "v1.2" becomes "v1.2 copy", while the file "a.txt" becomes "a
  // copy.txt" and then "a copy 2.txt". A link to a folder is named like a file, as the link is not
  // followed.
  const bool folder = fs::is_directory(fs::symlink_status(entry));
  const std::string stem = folder ? entry.filename().string() : entry.stem().string();
  const std::string extension = folder ? std::string() : entry.extension().string();
  for (int number = 1; number < 10000; ++number) {
    const std::string suffix = number == 1 ? " copy" : " copy " + std::to_string(number);
    const fs::path target = entry.parent_path() / (stem + suffix + extension);
    if (isPresent(target)) continue;
    // Only a taken name moves the search on; a failed copy ends it.
    return copyEntry(entry, target) ? target : fs::path();
  }
  return {};
}

}  // namespace systemshims

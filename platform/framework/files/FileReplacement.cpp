#include "platform/framework/files/FileReplacement.h"

#include "platform/framework/files/PartialFile.h"
#include "platform/framework/files/SystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

void writeAll(int to, std::string_view bytes, const std::filesystem::path& file) {
  while (!bytes.empty()) {
    ssize_t put = write(to, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) throwIOException("cannot write", file);
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

void copyAll(int from, int to, const std::filesystem::path& file) {
  char buffer[65536];
  for (;;) {
    ssize_t got = read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throwIOException("cannot read", file);
    if (got == 0) return;
    writeAll(to, std::string_view(buffer, static_cast<std::size_t>(got)), file);
  }
}

// The folder's entries flushed to the disk; a folder that cannot be opened is left as it is.
void syncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

thread_local FileReplacement::FolderSyncs* folderSyncs = nullptr;

}  // namespace

FileReplacement::FolderSyncs::FolderSyncs() {
  if (!folderSyncs) folderSyncs = this;
}

FileReplacement::FolderSyncs::~FolderSyncs() {
  if (folderSyncs != this) return;
  folderSyncs = nullptr;
  for (const auto& folder : folders_) syncFolder(folder);
}

FileReplacement::FileReplacement(const std::filesystem::path& file, const std::filesystem::path& startFrom)
    : file_(file) {
  // A locked partial file: one a killed run left is told apart and removed at the next start.
  descriptor_ = Net::PartialFile::Make(file, sibling_);
  if (descriptor_ < 0) throwIOException("cannot create a file beside", file);
  try {
    struct stat old {};
    bool replacesFile = lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A new file keeps the mode the partial file was made with.
    if (replacesFile && fchmod(descriptor_, old.st_mode & 07777) != 0)
      throwIOException("cannot set the permissions of", sibling_);
    struct stat start {};
    if (!startFrom.empty() && lstat(startFrom.c_str(), &start) == 0 && S_ISREG(start.st_mode)) {
      int source = open(startFrom.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      if (source < 0) throwIOException("cannot open", startFrom);
      try {
        copyAll(source, descriptor_, startFrom);
      } catch (...) {
        close(source);
        throw;
      }
      close(source);
    }
  } catch (...) {
    discard();
    throw;
  }
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::Write(std::string_view bytes) {
  if (descriptor_ < 0) throwIOException("already written", file_, EBADF);
  writeAll(descriptor_, bytes, file_);
}

void FileReplacement::Commit() {
  if (descriptor_ < 0) throwIOException("already written", file_, EBADF);
  if (fsync(descriptor_) != 0) throwIOException("cannot flush", file_);
  // Renamed while still open: its lock keeps a start's clean-up away until it is in place.
  if (rename(sibling_.c_str(), file_.c_str()) != 0) throwIOException("cannot replace", file_);
  sibling_.clear();
  close(std::exchange(descriptor_, -1));  // flushed above: nothing is left to fail
  if (folderSyncs) folderSyncs->folders_.insert(file_.parent_path());
  else syncFolder(file_.parent_path());
}

void FileReplacement::discard() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  if (!sibling_.empty()) unlink(sibling_.c_str());
  sibling_.clear();
}

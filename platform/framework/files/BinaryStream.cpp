/*
 * Reads and writes through a descriptor that has one of two owners: the stream itself when it was
 * opened for reading, or the FileReplacement when it was created. In a created stream reads,
 * writes and seeks share one offset, and Length is that of the temporary sibling until Close
 * commits it.
 */
#include "platform/framework/files/BinaryStream.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/SystemCalls.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

std::shared_ptr<BinaryStream> BinaryStream::Open(const FolderItem& file) {
  return std::make_shared<BinaryStream>(file.Path(), openForReading(file.Path()), nullptr);
}

std::shared_ptr<BinaryStream> BinaryStream::Create(const FolderItem& file, bool overwrite) {
  if (!overwrite && file.Exists()) throwIOException("will not replace", file.Path(), EEXIST);
  if (file.Directory()) throwIOException("cannot write over the folder", file.Path(), EISDIR);
  auto replacement = std::make_unique<FileReplacement>(file.Path());
  // Fetched before the move below, which empties the pointer.
  int descriptor = replacement->descriptor();
  return std::make_shared<BinaryStream>(file.Path(), descriptor, std::move(replacement));
}

BinaryStream::BinaryStream(std::filesystem::path file, int descriptor, std::unique_ptr<FileReplacement> replacement)
    : file_(std::move(file)), descriptor_(descriptor), replacement_(std::move(replacement)) {}

BinaryStream::~BinaryStream() {
  // With a replacement present the descriptor is closed by it; closing it here too could hit a
  // number already reused.
  if (!replacement_ && descriptor_ >= 0) close(descriptor_);
}

int BinaryStream::open() const {
  if (descriptor_ < 0) throwIOException("stream closed:", file_, EBADF);
  return descriptor_;
}

void BinaryStream::fail(const std::string& what) {
  // Copied first, before building the exception can change errno.
  lastErrorCode_ = errno;
  throwIOException(what, file_, lastErrorCode_);
}

std::string BinaryStream::Read(std::size_t count) {
  int descriptor = open();
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    ssize_t got = read(descriptor, bytes.data() + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail("cannot read");
    // Zero bytes means the end of the file; a merely short read goes round again.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  lastErrorCode_ = 0;
  return bytes;
}

void BinaryStream::Write(std::string_view bytes) {
  // Called for its check alone, so a closed stream is reported as closed and not as read-only.
  open();
  if (!replacement_) {
    // No system call has failed here, so errno is set by hand for fail to pick up.
    errno = EBADF;
    fail("opened for reading only:");
  }
  try {
    replacement_->Write(bytes);
  } catch (const RuntimeException& e) {
    lastErrorCode_ = e.ErrorNumber();
    throw;
  }
  lastErrorCode_ = 0;
}

std::int64_t BinaryStream::Length() const {
  struct stat info {};
  if (fstat(open(), &info) != 0) return 0;
  return info.st_size;
}

std::int64_t BinaryStream::Position() const { return lseek(open(), 0, SEEK_CUR); }

void BinaryStream::Position(std::int64_t offset) {
  if (lseek(open(), offset, SEEK_SET) < 0) fail("cannot seek in");
}

// Not a test for equality, as a seek may have gone past the end.
bool BinaryStream::EndOfFile() const { return Position() >= Length(); }

void BinaryStream::Close() {
  if (descriptor_ < 0) return;
  // Marked closed before anything can throw, so a second Close returns at once even after a failed
  // commit.
  int descriptor = std::exchange(descriptor_, -1);
  if (!replacement_) {
    close(descriptor);
    return;
  }
  // Held locally so that a Commit that throws still destroys the replacement, which removes the
  // sibling.
  auto committing = std::move(replacement_);
  try {
    committing->Commit();
  } catch (const RuntimeException& e) {
    lastErrorCode_ = e.ErrorNumber();
    throw;
  }
}

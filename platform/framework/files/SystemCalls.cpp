/*
 * Turns failed system calls into an IOException with the system's error text and number.
 */
#include "platform/framework/files/SystemCalls.h"

#include "platform/framework/runtime/Exceptions.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void throwIOException(const std::string& what, const std::filesystem::path& path, int error) {
  throw IOException(what + " " + path.string() + ": " + std::strerror(error), error);
}

int openForReading(const std::filesystem::path& file) {
  int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throwIOException("cannot open", file);
  struct stat info {};
  // open with O_RDONLY succeeds on a folder too and only a later read would fail, so folders are
  // turned away here.
  if (fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(descriptor);
    throwIOException("cannot read the folder", file, EISDIR);
  }
  return descriptor;
}

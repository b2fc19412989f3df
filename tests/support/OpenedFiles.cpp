/*
 * Collects the names of opened files from an inotify queue, which names() empties as it reads.
 */
#include "tests/support/OpenedFiles.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace testing_support {

OpenedFiles::OpenedFiles(const std::filesystem::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (watch_ >= 0 && inotify_add_watch(watch_, folder.c_str(), IN_OPEN) < 0) {
    close(watch_);
    // With -1 the destructor closes nothing and names() returns an empty set.
    watch_ = -1;
  }
}

OpenedFiles::~OpenedFiles() {
  if (watch_ >= 0) close(watch_);
}

std::set<std::string> OpenedFiles::names() {
  std::set<std::string> opened;
  alignas(inotify_event) char buffer[4096];
  // The descriptor does not block, so read fails on an empty queue and ends the loop.
  for (ssize_t length; watch_ >= 0 && (length = read(watch_, buffer, sizeof buffer)) > 0;)
    for (const char* at = buffer; at < buffer + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len > 0) opened.insert(event->name);
      // Records vary in length: len counts the name with its padding.
      at += sizeof(inotify_event) + event->len;
    }
  return opened;
}

}  // namespace testing_support

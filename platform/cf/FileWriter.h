// The file side of a write stream (not part of the C API).
#pragma once

#include <cstddef>
#include <string>

namespace cf {

class FileWriter {
 public:
  explicit FileWriter(std::string path) : path_(std::move(path)) {}
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  // Drops an unfinished temporary file.
  ~FileWriter();

  void setAppending(bool appending) { appending_ = appending; }
  bool isOpen() const { return descriptor_ >= 0; }
  bool open();
  bool write(const void* bytes, std::size_t count);
  // Whether the file now holds what was written.
  bool close();
  // Whether a write or the close failed since the last open.
  bool failed() const { return failed_; }
  bool closed() const { return closed_; }

 private:
  void discard();

  std::string path_;
  std::string temporary_;
  bool appending_ = false;
  bool failed_ = false;
  bool closed_ = false;
  int descriptor_ = -1;
};

}  // namespace cf

// Reads a file, or writes one whole (see FileReplacement: a created stream reaches the file at Close,
// and one destroyed without Close leaves the file as it was). Bytes are held in std::string.
#pragma once

#include "platform/framework/files/FileReplacement.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class FolderItem;

class BinaryStream {
 public:
  // Reading only. Throws IOException.
  static std::shared_ptr<BinaryStream> Open(const FolderItem& file);
  // Reading and writing a new file; an existing file is replaced only with `overwrite`. Throws IOException.
  static std::shared_ptr<BinaryStream> Create(const FolderItem& file, bool overwrite);

  BinaryStream(std::filesystem::path file, int descriptor, std::unique_ptr<FileReplacement> replacement);
  ~BinaryStream();
  BinaryStream(const BinaryStream&) = delete;
  BinaryStream& operator=(const BinaryStream&) = delete;

  // Up to `count` bytes from the position; fewer at the end.
  std::string Read(std::size_t count);
  void Write(std::string_view bytes);
  std::int64_t Length() const;
  std::int64_t Position() const;
  void Position(std::int64_t offset);
  bool EndOfFile() const;
  // The system's error number of the last failed operation, 0 after a successful one.
  int LastErrorCode() const { return lastErrorCode_; }
  // Commits a created file. Throws IOException; a second Close does nothing.
  void Close();

 private:
  int open() const;
  [[noreturn]] void fail(const std::string& what);

  std::filesystem::path file_;
  int descriptor_;
  std::unique_ptr<FileReplacement> replacement_;
  int lastErrorCode_ = 0;
};

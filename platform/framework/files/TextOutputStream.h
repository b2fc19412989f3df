// Writes a text file whole (see FileReplacement): nothing reaches the file before Close, and a stream
// destroyed without Close leaves the file as it was.
#pragma once

#include "platform/framework/files/FileReplacement.h"

#include <memory>
#include <string>
#include <string_view>

class FolderItem;

class TextOutputStream {
 public:
  // A new file, replacing any file of that name. Throws IOException.
  static std::shared_ptr<TextOutputStream> Create(const FolderItem& file);
  // The file's text so far followed by what is written. Throws IOException.
  static std::shared_ptr<TextOutputStream> Append(const FolderItem& file);

  TextOutputStream(const FolderItem& file, bool append);

  // Throw IOException (also after Close).
  void Write(std::string_view text);
  // The text and a line feed.
  void WriteLine(std::string_view text);
  // Commits the file. Throws IOException; a second Close does nothing.
  void Close();

 private:
  std::unique_ptr<FileReplacement> replacement_;
};

// Reads a text file. Text is UTF-8 and passes through unchanged.
#pragma once

#include <memory>
#include <string>

class FolderItem;

class TextInputStream {
 public:
  // Throws IOException when the file cannot be opened.
  static std::shared_ptr<TextInputStream> Open(const FolderItem& file);
  explicit TextInputStream(int descriptor);
  ~TextInputStream();
  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;

  // The rest of the file.
  std::string ReadAll();
  // True when everything has been read (EOF is a macro of the C library, hence the name).
  bool EndOfFile();
  void Close();

 private:
  bool fill();

  int descriptor_;
  std::string buffer_;
  bool atEnd_ = false;
};

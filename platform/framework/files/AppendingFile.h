// A file of the process's own that bytes are appended to and synced on demand, for a record that
// has to outlive a crash: opened (made, mode 0600, when missing) for appending, close-on-exec, with
// the entry of a new file synced in its folder.
#pragma once

#include <filesystem>
#include <string>

class AppendingFile {
 public:
  AppendingFile() = default;
  ~AppendingFile();
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;

  // Opens `file` (closing the one open before); whether it could be.
  bool Open(const std::filesystem::path& file);
  bool IsOpen() const { return descriptor_ >= 0; }
  // Appends all of `bytes`; false when the file is not open or they could not all be written.
  bool Append(const std::string& bytes);
  // Brings the appended bytes to the disk; false when the file is not open or the disk failed.
  bool Sync();
  // Empties the file; false when it is not open or cannot be emptied.
  bool Empty();
  // Whether the open file has lost its last name (deleted, its folder removed); false when not open.
  bool Removed() const;
  void Close();

 private:
  int descriptor_ = -1;
};

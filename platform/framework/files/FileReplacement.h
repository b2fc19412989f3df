// A file written whole: the bytes go to a temporary sibling, and Commit flushes it to the disk and
// renames it over the file, then syncs the folder so that the rename lasts. Until Commit has
// returned the old file is untouched; a replacement destroyed without Commit removes its sibling. A
// symbolic link in the file's place is replaced itself, never written through.
#pragma once

#include <filesystem>
#include <set>
#include <string_view>

class FileReplacement {
 public:
  // The sibling starts empty, or as a copy of the file `startFrom` when that is given (it may be
  // `file` itself, for appending). Throws IOException.
  explicit FileReplacement(const std::filesystem::path& file, const std::filesystem::path& startFrom = {});
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  int descriptor() const { return descriptor_; }
  // Writes at the sibling's current offset. Throws IOException.
  void Write(std::string_view bytes);
  // Throws IOException; after a failure the old file is still in place.
  void Commit();

  // While one lives on a thread, the replacements committed there leave their folders' syncs to
  // its end: each folder is synced once for all of them. One made while another lives adds to it.
  class FolderSyncs {
   public:
    FolderSyncs();
    ~FolderSyncs();
    FolderSyncs(const FolderSyncs&) = delete;
    FolderSyncs& operator=(const FolderSyncs&) = delete;

   private:
    friend class FileReplacement;
    std::set<std::filesystem::path> folders_;
  };

 private:
  void discard();

  std::filesystem::path file_;
  std::filesystem::path sibling_;
  int descriptor_ = -1;
};

// The updater's archive tool: unpacks and packs zip archives with the bundle's archive program (which
// refuses entries that would land outside the destination) and lists an archive's first entry. The
// tools get their paths as arguments, never through a shell. In asynchronous mode the end of an
// unpacking or packing arrives as DecompressCompleted or CompressCompleted, a failure as Error.
#pragma once

#include "platform/framework/files/Shell.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class FolderItem;

namespace Tide {

class ZipShell : public Shell {
 public:
  enum class Operation { None = 0, Compress = 1, Decompress = 2 };

  struct Handlers {
    std::function<void(ZipShell&, const std::shared_ptr<FolderItem>& archive)> CompressCompleted;
    std::function<void(ZipShell&, const std::shared_ptr<FolderItem>& archive,
                       const std::shared_ptr<FolderItem>& containingFolder)>
        DecompressCompleted;
    std::function<void(ZipShell&)> Error;
  };

  // The archive program's exit status when unpacking ran out of disk space.
  static constexpr int kDiskFullStatus = 28;

  ZipShell();

  // Unpacks `archive` into `destination` (nil: the folder that holds the archive).
  void Decompress(const std::shared_ptr<FolderItem>& archive, const std::shared_ptr<FolderItem>& destination = nullptr);
  // Packs `source` into `archive`: nil gives "<source>.zip" beside the source, a folder "<source>.zip"
  // inside it, a file that file.
  void Compress(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& archive = nullptr);
  // The name of the archive's first entry without a trailing "/"; waits for the listing tool.
  std::string ContentsOf(const std::shared_ptr<FolderItem>& archive) const;
  Operation CurrentOperation() const { return mCurrentOperation; }

  // The archive program: Tools/ditto beside the running executable unless set.
  static std::filesystem::path ToolPath();
  static void ToolPath(const std::filesystem::path& path);

  Handlers Events;

 private:
  void Event_Completed();
  void DoCompleted();
  // The unpacking of another platform's build; refused here.
  [[noreturn]] void WindowsUnzip(const std::shared_ptr<FolderItem>& archive, const std::shared_ptr<FolderItem>& destination);

  Operation mCurrentOperation = Operation::None;
  std::shared_ptr<FolderItem> ResultFolderItem;
  std::shared_ptr<FolderItem> ZipFile;
};

}  // namespace Tide

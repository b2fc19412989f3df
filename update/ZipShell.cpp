/*
 * Runs the archive program for unpacking and packing, and zipinfo for listing. Decompress and
 * Compress store the items involved and start the tool; when the base shell reports the end,
 * DoCompleted takes that state and calls the matching handler. Listing uses a shell of its own and
 * leaves this state alone.
 */
#include "update/ZipShell.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "update/TideException.h"

#include <utility>

namespace Tide {

namespace {

std::filesystem::path& toolOverride() {
  static std::filesystem::path path;
  return path;
}

std::shared_ptr<FolderItem> required(const std::shared_ptr<FolderItem>& item, const char* what) {
  if (!item) throw NilObjectException(std::string("Tide.ZipShell: no ") + what);
  return item;
}

}  // namespace

ZipShell::ZipShell() {
  // The lambda holds this object's address, so the object must stay in place while Completed can
  // be called.
  Completed = [this] { Event_Completed(); };
}

std::filesystem::path ZipShell::ToolPath() {
  if (!toolOverride().empty()) return toolOverride();
  return System::ExecutableFile().parent_path() / "Tools" / "ditto";
}

void ZipShell::ToolPath(const std::filesystem::path& path) { toolOverride() = path; }

void ZipShell::Decompress(const std::shared_ptr<FolderItem>& archive, const std::shared_ptr<FolderItem>& destination) {
  required(archive, "archive to unpack");
  auto folder = destination ? destination : archive->Parent();
  ResultFolderItem = required(folder, "destination");
  ZipFile = archive;
  // A synchronous run leaves the operation at None, for which DoCompleted calls no completion
  // handler.
  if (Mode() != Modes::Synchronous) mCurrentOperation = Operation::Decompress;
  ExecuteArguments({ToolPath().string(), "-x", "-k", "--", archive->NativePath(), folder->NativePath()});
}

void ZipShell::Compress(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& archive) {
  required(source, "item to pack");
  std::shared_ptr<FolderItem> target = archive;
  // The extension is added to the full name: "Notes.txt" becomes "Notes.txt.zip".
  if (!target) target = required(source->Parent(), "folder beside the item")->Child(source->Name() + ".zip");
  else if (target->Directory()) target = target->Child(source->Name() + ".zip");
  ResultFolderItem = required(target, "archive name");
  ZipFile.reset();
  ExecuteArguments({ToolPath().string(), "-c", "-k", "--sequesterRsrc", "--keepParent", "--", source->NativePath(),
                    target->NativePath()});
  if (Mode() != Modes::Synchronous) mCurrentOperation = Operation::Compress;
}

std::string ZipShell::ContentsOf(const std::shared_ptr<FolderItem>& archive) const {
  required(archive, "archive to list");
  Shell lister;
  lister.Mode(Modes::Synchronous);
  lister.ExecuteArguments({"zipinfo", "-1", "--", archive->NativePath()});
  std::string first = lister.Result();
  // Without a line end, find_first_of gives npos and the whole output is kept. "Tide.app/"
  // followed by more lines gives "Tide.app"; no output gives "".
  first = first.substr(0, first.find_first_of("\r\n"));
  if (!first.empty() && first.back() == '/') first.pop_back();
  return first;
}

void ZipShell::Event_Completed() { DoCompleted(); }

void ZipShell::DoCompleted() {
  // The state is moved out before any handler runs, so a handler can start the next operation on
  // this shell without having its fields cleared afterwards. A failure clears them too.
  const Operation operation = std::exchange(mCurrentOperation, Operation::None);
  auto result = std::exchange(ResultFolderItem, nullptr);
  auto archive = std::exchange(ZipFile, nullptr);
  // The handlers may destroy this shell: they come last, with copies.
  if (ErrorCode() != 0) {
    if (auto handler = Events.Error) handler(*this);
    return;
  }
  // Made anew from the path, since the stored item was created before the tool ran.
  if (result) result = std::make_shared<FolderItem>(result->NativePath());
  if (operation == Operation::Compress) {
    if (auto handler = Events.CompressCompleted) handler(*this, result);
  } else if (operation == Operation::Decompress) {
    if (auto handler = Events.DecompressCompleted) handler(*this, archive, result);
  }
}

void ZipShell::WindowsUnzip(const std::shared_ptr<FolderItem>&, const std::shared_ptr<FolderItem>&) {
  throw TideException(TideException::kErrorImproperFunction(), "Tide.ZipShell.WindowsUnzip");
}

}  // namespace Tide

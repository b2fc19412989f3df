// A file or folder by its absolute path; the item need not exist. Operations that change the file
// system never throw: they set LastErrorCode to the system's error number (0 when they succeeded).
// A symbolic link is the item itself: it is never a folder and is never followed by Delete, Count
// or Item, so a walk over a tree never leaves it.
#pragma once

#include "platform/framework/runtime/Object.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BinaryStream;
class TextInputStream;

class FolderItem : public Object {
 public:
  using Time = std::chrono::system_clock::time_point;

  // A relative path is taken relative to the current folder.
  explicit FolderItem(const std::filesystem::path& nativePath);

  // The item `name` inside this folder; nullptr for "", ".", "..", and names holding "/" or NUL.
  std::shared_ptr<FolderItem> Child(const std::string& name) const;
  // The enclosing folder; nullptr for the root.
  std::shared_ptr<FolderItem> Parent() const;

  std::string Name() const;
  // Renames the item in place; the name is checked as Child checks it (EINVAL when refused).
  void Name(const std::string& newName);
  std::string NativePath() const;
  // The path with every character the shell treats specially escaped by a backslash.
  std::string ShellPath() const;
  // "file://" and the percent-encoded path; a folder's ends with "/".
  std::string URLPath() const;

  bool Exists() const;
  bool Directory() const;
  // False for names starting with ".".
  bool Visible() const;
  bool IsReadable() const;
  bool IsWriteable() const;
  // Whether the process may run the file (or enter the folder).
  bool IsExecutable() const;
  // Whether the item itself, a link not followed, belongs to the user the process runs as.
  bool OwnedByUser() const;
  // Bytes of a file; 0 for a folder or a missing item.
  std::int64_t Length() const;
  // The birth time where the file system records one, else the modification time; std::nullopt
  // for a missing item.
  std::optional<Time> CreationDate() const;
  // Permission bits (as 0755); -1 for a missing item.
  int Permissions() const;
  void Permissions(int mode);

  // Entries of a folder, sorted by name, read afresh on each call; Item answers nullptr outside 1...Count.
  int Count() const;
  std::shared_ptr<FolderItem> Item(int index) const;
  // Every entry, in Item's order, from one reading of the folder; none for a file.
  std::vector<std::shared_ptr<FolderItem>> Items() const;

  // Makes this folder; its parent must exist.
  void CreateAsFolder();
  // Removes a file, a symbolic link (not what it points to) or an empty folder.
  void Delete();
  // Copies a file (contents and permission bits) into `destination` when it is a folder, else to
  // that path; never replaces an existing item; folders are refused (EISDIR).
  void CopyFileTo(const FolderItem& destination);
  // Opens the item with the user's default application, without waiting.
  void Launch() const;

  // A text or binary stream on the file; nullptr when it cannot be opened or created.
  std::shared_ptr<TextInputStream> OpenAsTextFile() const;
  std::shared_ptr<BinaryStream> CreateBinaryFile() const;

  // The saved reference of the item, and the item it designates (nullptr when that does not exist).
  std::string SaveInfo() const;
  static std::shared_ptr<FolderItem> FromSaveInfo(const std::string& saveInfo);

  int LastErrorCode() const { return lastErrorCode_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path destinationFor(const FolderItem& destination) const;
  void record(bool succeeded);

  std::filesystem::path path_;
  int lastErrorCode_ = 0;
};

// The item for a native path; nullptr for an empty path or one holding NUL.
std::shared_ptr<FolderItem> GetFolderItem(const std::string& nativePath);

// The newer file object: the same item.
namespace IO {
using FolderItem = ::FolderItem;
}

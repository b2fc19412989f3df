// The content of a bookmark (not part of the C API): an item's path and its identity (device, inode
// and, where the file system records it, birth time, so a new file that reuses the inode of a deleted
// one is not taken for it), kept as an XML property list.
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace cf {

class Bookmark {
 public:
  // Nothing for an item that does not exist.
  static std::optional<Bookmark> Of(const std::filesystem::path& item);
  // Nothing for bytes that are no bookmark of this kind.
  static std::optional<Bookmark> Decode(id data);

  const std::filesystem::path& Path() const { return path_; }
  // New XML property-list data (autoreleased).
  id Encode() const;
  // The item's path now: the recorded one while it holds the item, else where a bounded search of
  // the folders around it finds the same device and inode; nothing when the item is gone.
  std::optional<std::filesystem::path> Locate() const;

 private:
  struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t birth = 0;  // nanoseconds since 1970; 0 where the file system records none
    bool isFolder = false;
  };
  // The identity of what a path names, not following a final link; nothing when it does not exist.
  static std::optional<Identity> IdentityOf(const std::filesystem::path& path);
  bool isTheItem(const Identity& candidate) const;
  // A breadth-first walk below `folder`, not following links nor leaving the device, that skips
  // `done` and counts its entries against `budget`.
  std::optional<std::filesystem::path> Search(const std::filesystem::path& folder, const std::filesystem::path& done,
                                              int& budget) const;

  std::filesystem::path path_;
  Identity identity_;
};

}  // namespace cf

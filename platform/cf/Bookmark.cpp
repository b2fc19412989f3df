/*
 * Remembers a file or folder by path and by identity, saves that as an XML property list, and
 * finds the item again after a move. Of makes a bookmark from an existing item, and Encode and
 * Decode carry it as data. Locate tries the recorded path, then calls Search on ever larger trees
 * around it. isTheItem decides whether a candidate is the item, and the Search calls of one Locate
 * share a single budget, which bounds the entries looked at.
 */
#include "platform/cf/Bookmark.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/PropertyListCheck.h"
#include "platform/objc/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <deque>
#include <string>
#include <system_error>

namespace cf {

namespace {

// How far the search for a moved item reaches: the entries it looks at, and the folders above the
// recorded one whose trees it walks.
constexpr int kSearchBudget = 10000;
constexpr int kLevelsUp = 2;
constexpr unsigned long kXMLFormat = 100;

id key(const char* name) { return objc::string(name); }

id value(id dictionary, const char* name) { return objc::send<id, "objectForKey:">(dictionary, key(name)); }

}  // namespace

// Does not follow a symbolic link, so the bookmark of a link stands for the link itself.
std::optional<Bookmark::Identity> Bookmark::IdentityOf(const std::filesystem::path& path) {
  struct statx status {};
  if (path.empty() || ::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_TYPE | STATX_BTIME,
                              &status) != 0)
    return std::nullopt;
  Identity identity;
  identity.device = makedev(status.stx_dev_major, status.stx_dev_minor);
  identity.inode = status.stx_ino;
  // Not every file system records a birth time, so the mask is checked first. The value is in
  // nanoseconds: 2 seconds and 5 nanoseconds give 2000000005.
  if ((status.stx_mask & STATX_BTIME) != 0)
    identity.birth = status.stx_btime.tv_sec * 1000000000LL + status.stx_btime.tv_nsec;
  identity.isFolder = S_ISDIR(status.stx_mode);
  return identity;
}

std::optional<Bookmark> Bookmark::Of(const std::filesystem::path& item) {
  auto identity = IdentityOf(item);
  if (!identity) return std::nullopt;
  Bookmark made;
  made.path_ = item;
  made.identity_ = *identity;
  return made;
}

std::optional<Bookmark> Bookmark::Decode(id data) {
  if (!isKind(data, objc::cls<"NSData">())) return std::nullopt;
  // Only our own XML form reaches the parser, never a binary list, and only when it is well-formed.
  const auto length = objc::send<unsigned long, "length">(data);
  const auto* bytes = static_cast<const char*>(objc::send<const void*, "bytes">(data));
  // The length is tested first, so the five bytes compared with the prefix exist.
  if (length < 5 || std::string(bytes, 5) != "<?xml" || !isReadablePropertyListData(data)) return std::nullopt;
  id list = attempt<id>(nullptr, [&] {
    return objc::send<id, "propertyListWithData:options:format:error:">(objc::cls<"NSPropertyListSerialization">(),
                                                                        data, 0UL, static_cast<unsigned long*>(nullptr),
                                                                        static_cast<id*>(nullptr));
  });
  if (!isKind(list, objc::cls<"NSDictionary">())) return std::nullopt;
  id path = value(list, "path"), device = value(list, "device"), inode = value(list, "inode"),
     birth = value(list, "birth");
  Class number = objc::cls<"NSNumber">();
  // Each value's class is checked before it is read, since a well-formed list may still hold
  // another kind of value under these keys, or none.
  if (!isKind(path, objc::cls<"NSString">()) || !isKind(device, number) || !isKind(inode, number) ||
      !isKind(birth, number))
    return std::nullopt;
  Bookmark made;
  made.path_ = objc::text(path);
  made.identity_.device = objc::send<unsigned long long, "unsignedLongLongValue">(device);
  made.identity_.inode = objc::send<unsigned long long, "unsignedLongLongValue">(inode);
  made.identity_.birth = objc::send<long long, "longLongValue">(birth);
  // A relative path would name a different place depending on the current folder.
  if (!made.path_.is_absolute()) return std::nullopt;
  return made;
}

// The folder flag is not saved, because matching does not use it. Device and inode are written
// unsigned and birth signed, as a time before 1970 is negative; Decode must read each with the
// same signedness.
id Bookmark::Encode() const {
  id list = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
  objc::send<void, "setObject:forKey:">(list, objc::string(path_.string()), key("path"));
  objc::send<void, "setObject:forKey:">(
      list, objc::send<id, "numberWithUnsignedLongLong:">(objc::cls<"NSNumber">(), identity_.device), key("device"));
  objc::send<void, "setObject:forKey:">(
      list, objc::send<id, "numberWithUnsignedLongLong:">(objc::cls<"NSNumber">(), identity_.inode), key("inode"));
  objc::send<void, "setObject:forKey:">(
      list, objc::send<id, "numberWithLongLong:">(objc::cls<"NSNumber">(), identity_.birth), key("birth"));
  return objc::send<id, "dataWithPropertyList:format:options:error:">(objc::cls<"NSPropertyListSerialization">(),
                                                                      list, kXMLFormat, 0UL, static_cast<id*>(nullptr));
}

// An inode number can be reused once its file is deleted, so the birth time tells a newer file
// from the item. A birth of 0 means unknown on that side, and then device and inode decide alone.
bool Bookmark::isTheItem(const Identity& candidate) const {
  return candidate.device == identity_.device && candidate.inode == identity_.inode &&
         (candidate.birth == 0 || identity_.birth == 0 || candidate.birth == identity_.birth);
}

// For a lost /a/b/c/f.txt this searches /a/b/c, then /a/b without /a/b/c, then /a without /a/b, as
// long as budget remains.
std::optional<std::filesystem::path> Bookmark::Locate() const {
  if (auto at = IdentityOf(path_); at && isTheItem(*at)) return path_;
  std::filesystem::path folder = path_.parent_path();
  // The recorded folder may be gone too, so the loop climbs to the nearest one that exists; the
  // root is its own parent, which ends the climb. With an error code, a failed lookup counts as no
  // folder instead of throwing.
  std::error_code error;
  while (folder != folder.parent_path() && !std::filesystem::is_directory(folder, error)) folder = folder.parent_path();
  int budget = kSearchBudget;
  std::filesystem::path done;
  for (int level = 0; level <= kLevelsUp && budget > 0; ++level) {
    auto here = IdentityOf(folder);
    // Inode numbers identify files only within one device, so going on past its boundary could not
    // find a match.
    if (!here || here->device != identity_.device) break;
    if (auto found = Search(folder, done, budget)) return found;
    if (folder == folder.parent_path()) break;
    // The next level contains this folder, and skipping it there saves budget for entries not yet
    // seen.
    done = folder;
    folder = folder.parent_path();
  }
  return std::nullopt;
}

// Goes breadth first, so items close to the folder are reached before the budget runs out. The
// budget is a reference, so what one level spends is missing from the next.
std::optional<std::filesystem::path> Bookmark::Search(const std::filesystem::path& folder,
                                                      const std::filesystem::path& done, int& budget) const {
  std::deque<std::filesystem::path> pending{folder};
  while (!pending.empty() && budget > 0) {
    const std::filesystem::path next = pending.front();
    pending.pop_front();
    std::error_code error;
    // A folder that cannot be read sets the error, which ends only its own listing; the search
    // continues with the next pending folder.
    for (std::filesystem::directory_iterator entries(next, error), end; !error && entries != end && budget > 0;
         entries.increment(error)) {
      --budget;
      const std::filesystem::path& candidate = entries->path();
      auto found = IdentityOf(candidate);
      // Passes over entries that vanished during the walk and those on another device, such as
      // mounted file systems.
      if (!found || found->device != identity_.device) continue;
      if (isTheItem(*found)) return candidate;
      // A symbolic link to a folder does not count as a folder here, so the walk cannot circle
      // through links.
      if (found->isFolder && candidate != done) pending.push_back(candidate);
    }
  }
  return std::nullopt;
}

}  // namespace cf

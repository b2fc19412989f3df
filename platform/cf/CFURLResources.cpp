// Resource properties of file URLs, read from the file system.
#include "platform/cf/CFBoolean.h"
#include "platform/cf/CFNumber.h"
#include "platform/cf/CFURL.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/NewError.h"
#include "platform/objc/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The item a URL names, as lstat sees it.
struct Item {
  // Taken from the URL's absolute path, so the readers can work out names, parents and mounts from
  // it without going back to the URL.
  std::filesystem::path path;
  // Filled by lstat, so for a symbolic link it describes the link itself and not its target.
  struct stat status {};
  std::optional<double> birth;  // seconds since 1970, where the file system records it
};

// Joins whole seconds and nanoseconds into the fractional seconds NSDate takes: tv_sec 10 with
// tv_nsec 500000000 gives 10.5.
id date(const struct timespec& at) {
  const double seconds = static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) / 1e9;
  return objc::send<id, "dateWithTimeIntervalSince1970:">(objc::cls<"NSDate">(), seconds);
}

id number(long long value) { return objc::send<id, "numberWithLongLong:">(objc::cls<"NSNumber">(), value); }

id boolean(bool value) { return cf::object(value ? kCFBooleanTrue : kCFBooleanFalse); }

id folderURL(const std::filesystem::path& folder) {
  return objc::send<id, "fileURLWithPath:isDirectory:">(objc::cls<"NSURL">(), objc::string(folder.string()), BOOL{1});
}

bool isFolder(const Item& item) { return S_ISDIR(item.status.st_mode); }

// The folder of the mount the item is on: the highest folder above it on the same device.
std::filesystem::path mountPoint(const Item& item) {
  // Climbs one parent at a time while the device number stays the item's. For /mnt/usb/a, with usb
  // on device 2 and /mnt on device 1, the walk tries /mnt/usb, then stops at /mnt and returns
  // /mnt/usb. The root is its own parent, which ends the loop for items on the root device.
  std::filesystem::path at = item.path;
  for (std::filesystem::path up = at.parent_path(); up != at; at = up, up = up.parent_path()) {
    struct stat status {};
    // A parent that cannot be examined ends the walk just as a change of device does, so the
    // result is the highest folder confirmed to share the device.
    if (::lstat(up.c_str(), &status) != 0 || status.st_dev != item.status.st_dev) break;
  }
  return at;
}

using Reader = id (*)(const Item&);

// One row of the table. It holds the address of the key constant, which lets the lookup both
// compare the key's value and recognise a particular row by its address.
struct ResourceKey {
  const CFStringRef* key;
  Reader read;
};

// The table is built on the first call and shared after that. A reader gives null where the item
// has no such value, as both sizes do for a folder. Allocated size counts blocks of 512 bytes, so
// 8 blocks give 4096. The three access rows ask about a link's target, while the rows based on the
// status describe the link.
const std::vector<ResourceKey>& properties() {
  static const std::vector<ResourceKey> table{
      {&kCFURLAttributeModificationDateKey, [](const Item& i) { return date(i.status.st_ctim); }},
      {&kCFURLContentAccessDateKey, [](const Item& i) { return date(i.status.st_atim); }},
      {&kCFURLContentModificationDateKey, [](const Item& i) { return date(i.status.st_mtim); }},
      {&kCFURLCreationDateKey,
       [](const Item& i) {
         // The birth time is set only when this key was asked for, so no other reader can rely on
         // it.
         return i.birth ? objc::send<id, "dateWithTimeIntervalSince1970:">(objc::cls<"NSDate">(), *i.birth) : nullptr;
       }},
      {&kCFURLFileSizeKey,
       [](const Item& i) { return isFolder(i) ? nullptr : number(static_cast<long long>(i.status.st_size)); }},
      {&kCFURLTotalFileAllocatedSizeKey,
       [](const Item& i) { return isFolder(i) ? nullptr : number(static_cast<long long>(i.status.st_blocks) * 512); }},
      {&kCFURLLinkCountKey, [](const Item& i) { return number(static_cast<long long>(i.status.st_nlink)); }},
      {&kCFURLIsDirectoryKey, [](const Item& i) { return boolean(isFolder(i)); }},
      {&kCFURLIsRegularFileKey, [](const Item& i) { return boolean(S_ISREG(i.status.st_mode)); }},
      {&kCFURLIsSymbolicLinkKey, [](const Item& i) { return boolean(S_ISLNK(i.status.st_mode)); }},
      {&kCFURLIsVolumeKey, [](const Item& i) { return boolean(isFolder(i) && mountPoint(i) == i.path); }},
      {&kCFURLIsHiddenKey, [](const Item& i) { return boolean(i.path.filename().string().starts_with(".")); }},
      {&kCFURLIsReadableKey, [](const Item& i) { return boolean(::access(i.path.c_str(), R_OK) == 0); }},
      {&kCFURLIsWritableKey, [](const Item& i) { return boolean(::access(i.path.c_str(), W_OK) == 0); }},
      {&kCFURLIsExecutableKey, [](const Item& i) { return boolean(::access(i.path.c_str(), X_OK) == 0); }},
      {&kCFURLNameKey, [](const Item& i) { return objc::string(i.path.filename().string()); }},
      {&kCFURLLocalizedNameKey, [](const Item& i) { return objc::string(i.path.filename().string()); }},
      {&kCFURLParentDirectoryURLKey,
       [](const Item& i) { return i.path == i.path.root_path() ? nullptr : folderURL(i.path.parent_path()); }},
      {&kCFURLVolumeURLKey, [](const Item& i) { return folderURL(mountPoint(i)); }},
      // Finder notions with no meaning here.
      {&kCFURLHasHiddenExtensionKey, [](const Item&) { return boolean(false); }},
      {&kCFURLIsAliasFileKey, [](const Item&) { return boolean(false); }},
      {&kCFURLIsMountTriggerKey, [](const Item&) { return boolean(false); }},
      {&kCFURLIsPackageKey, [](const Item&) { return boolean(false); }},
      {&kCFURLIsSystemImmutableKey, [](const Item&) { return boolean(false); }},
      {&kCFURLIsUserImmutableKey, [](const Item&) { return boolean(false); }},
      {&kCFURLLabelNumberKey, [](const Item&) { return number(0); }},
      {&kCFURLLocalizedLabelKey, [](const Item&) { return objc::string(""); }},
      {&kCFURLLocalizedTypeDescriptionKey, [](const Item&) { return objc::string(""); }},
      {&kCFURLTypeIdentifierKey, [](const Item&) { return objc::string(""); }},
  };
  return table;
}

// Sorts errno values into the read errors callers can tell apart; a path that runs through
// something other than a folder (ENOTDIR) counts as a missing file.
long errorCode(int error) {
  if (error == ENOENT || error == ENOTDIR) return kCFURLErrorFileReadNoSuchFile;
  if (error == EACCES || error == EPERM) return kCFURLErrorFileReadNoPermission;
  return kCFURLErrorFileReadUnknown;
}

// Does not follow links, in step with the lstat that filled the item's status.
std::optional<double> birthTime(const std::filesystem::path& path) {
  struct statx extended {};
  // statx can succeed without supplying a birth time, so the returned mask has to be checked as
  // well as the result.
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &extended) != 0 ||
      (extended.stx_mask & STATX_BTIME) == 0)
    return std::nullopt;
  return static_cast<double>(extended.stx_btime.tv_sec) + static_cast<double>(extended.stx_btime.tv_nsec) / 1e9;
}

// Returns false so that a caller can report and leave in one statement. No error object is made
// when the caller passed no place for it.
bool fail(CFErrorRef* error, long code, const std::string& description) {
  if (error != nullptr) *error = cf::newError(code, description);
  return false;
}

}  // namespace

// Checks the arguments, then the scheme, then the file itself, and only then looks up the key. A
// key that is not in the table still returns true with a null value, so callers must test the
// value too. A value that is found is handed over retained.
extern "C" Boolean CFURLCopyResourcePropertyForKey(CFURLRef url, CFStringRef key, void* propertyValueTypeRefPtr,
                                                   CFErrorRef* error) {
  auto* value = static_cast<CFTypeRef*>(propertyValueTypeRefPtr);
  // Cleared before the other checks, so each failing return leaves null here and not whatever the
  // caller had.
  if (value != nullptr) *value = nullptr;
  if (url == nullptr || key == nullptr || value == nullptr) return false;
  id native = cf::object(url);
  if (objc::send<BOOL, "isFileURL">(native) == 0)
    return fail(error, kCFURLErrorFileReadUnsupportedScheme, "Only file URLs have resource properties.");
  Item item;
  item.path = objc::text(objc::send<id, "path">(objc::send<id, "absoluteURL">(native)));
  if (::lstat(item.path.c_str(), &item.status) != 0) {
    // Saved at once, because building the message below may make calls that change errno.
    const int failure = errno;
    return fail(error, errorCode(failure), "The file " + item.path.string() + " cannot be read: " + std::strerror(failure));
  }
  for (const ResourceKey& property : properties()) {
    if (!CFEqual(*property.key, key)) continue;
    // The birth time costs another system call, so it is fetched for this key alone, and before
    // the reader runs.
    if (property.key == &kCFURLCreationDateKey) item.birth = birthTime(item.path);
    *value = cf::attempt<CFTypeRef>(nullptr, [&] { return static_cast<CFTypeRef>(cf::retained(property.read(item))); });
    break;
  }
  return true;
}

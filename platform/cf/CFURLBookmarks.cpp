// Bookmarks of file URLs.
#include "platform/cf/CFURL.h"

#include "platform/carbon/AliasRecord.h"
#include "platform/cf/Bookmark.h"
#include "platform/cf/Bridge.h"
#include "platform/cf/NewError.h"
#include "platform/objc/Strings.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The path of a file URL; nothing for another URL.
std::optional<std::filesystem::path> filePath(CFURLRef url) {
  // The URL is resolved against its base first, so a relative file URL gives the full path.
  id native = cf::object(url);
  if (native == nullptr || objc::send<BOOL, "isFileURL">(native) == 0) return std::nullopt;
  return objc::text(objc::send<id, "path">(objc::send<id, "absoluteURL">(native)));
}

// Fills the caller's error slot, if there is one, and returns null, so a failing step is a single
// return statement. The type must be named at the call, as it cannot be deduced. On success the
// functions here leave the slot untouched.
template <class R>
R fail(CFErrorRef* error, long code, const std::string& description) {
  if (error != nullptr) *error = cf::newError(code, description);
  return nullptr;
}

// The last step of both creating functions. An item for which no bookmark can be made is reported
// as missing; otherwise the encoded data is retained for the caller.
CFDataRef bookmarkOf(const std::filesystem::path& item, CFErrorRef* error) {
  auto bookmark = cf::Bookmark::Of(item);
  if (!bookmark) return fail<CFDataRef>(error, kCFURLErrorFileReadNoSuchFile, "The file " + item.string() + " does not exist.");
  return cf::reference<CFDataRef>(cf::retained(bookmark->Encode()));
}

}  // namespace

extern "C" {

CFDataRef CFURLCreateBookmarkData(CFAllocatorRef, CFURLRef url, CFURLBookmarkCreationOptions, CFArrayRef, CFURLRef,
                                  CFErrorRef* error) {
  auto path = filePath(url);
  if (!path) return fail<CFDataRef>(error, kCFURLErrorFileReadUnsupportedScheme, "Only file URLs have bookmarks.");
  return bookmarkOf(*path, error);
}

// Follows the alias to its target and bookmarks the target, not the alias file. Each step has its
// own failure: the URL's kind, opening the file, decoding the record and finding the original.
CFDataRef CFURLCreateBookmarkDataFromFile(CFAllocatorRef, CFURLRef fileURL, CFErrorRef* error) {
  auto path = filePath(fileURL);
  if (!path) return fail<CFDataRef>(error, kCFURLErrorFileReadUnsupportedScheme, "Only file URLs name alias files.");
  std::ifstream in(*path, std::ios::binary);
  if (!in) return fail<CFDataRef>(error, kCFURLErrorFileReadNoSuchFile, "The file " + path->string() + " cannot be read.");
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  auto alias = Carbon::AliasRecord::Decode(bytes);
  if (!alias) return fail<CFDataRef>(error, kCFURLErrorFileReadCorruptFile, "The file " + path->string() + " is no alias.");
  // The alias file's own folder is passed along as the place to resolve from.
  auto target = alias->Resolve(path->parent_path());
  if (!target) return fail<CFDataRef>(error, kCFURLErrorFileReadNoSuchFile, "The original of the alias cannot be found.");
  return bookmarkOf(*target, error);
}

CFURLRef CFURLCreateByResolvingBookmarkData(CFAllocatorRef, CFDataRef bookmark, CFURLBookmarkResolutionOptions,
                                            CFURLRef, CFArrayRef, Boolean* isStale, CFErrorRef* error) {
  // Set before anything can fail, so the caller reads a defined value even when null is returned.
  if (isStale != nullptr) *isStale = false;
  auto decoded = cf::Bookmark::Decode(cf::object(bookmark));
  if (!decoded) return fail<CFURLRef>(error, kCFURLErrorFileReadCorruptFile, "The data is no bookmark.");
  auto found = decoded->Locate();
  if (!found) return fail<CFURLRef>(error, kCFURLErrorFileReadNoSuchFile, "The bookmarked item cannot be found.");
  // An item recorded as /a/x and found as /a/y makes this true; found at its recorded path, it
  // stays false.
  if (isStale != nullptr) *isStale = *found != decoded->Path();
  std::error_code failure;
  // symlink_status looks at a link itself, so a link to a folder does not count as a folder. With
  // the error code it does not throw on a file system error, and an item whose status cannot be
  // read is treated as no folder.
  const BOOL folder = std::filesystem::is_directory(std::filesystem::symlink_status(*found, failure)) ? 1 : 0;
  return cf::reference<CFURLRef>(cf::retained(objc::send<id, "fileURLWithPath:isDirectory:">(
      objc::cls<"NSURL">(), objc::string(found->string()), folder)));
}

}  // extern "C"

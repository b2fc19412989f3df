// NSURL's bookmarks and resource values over the Core Foundation stand-ins: bookmark data of file
// URLs, alias files holding an alias record, resource values read from the file system (single
// ones too, in place of GNUstep's), and the one writable value, the content modification date.
// Security scopes do not exist here.
#include "platform/system/Installers.h"

#include "platform/carbon/AliasRecord.h"
#include "platform/cf/Bookmark.h"
#include "platform/cf/CFURL.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/system/ShimSupport.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace systemshims {

namespace {

// Objective-C objects and CF references are the same pointers here; the cast neither retains nor
// releases.
CFURLRef asURL(id url) { return reinterpret_cast<CFURLRef>(url); }
// Takes over the +1 reference of a Create or Copy result, so callers get an object they do not
// own; null passes through.
id autoreleased(const void* made) {
  return made == nullptr ? nullptr : objc::send<id, "autorelease">(reinterpret_cast<id>(const_cast<void*>(made)));
}

// A reported CF error goes to the caller's error argument, autoreleased.
void handBack(CFErrorRef made, id* error) {
  // Autoreleased even when the caller passed no error argument, since the reference would leak
  // otherwise. Without a CF error, *error keeps its old value.
  id reported = autoreleased(made);
  if (error != nullptr && reported != nullptr) *error = reported;
}

id bookmarkData(id self, SEL, unsigned long options, id keys, id relativeTo, id* error) {
  return objc::guard<id>(nullptr, [&] {
    CFErrorRef failure = nullptr;
    id data = autoreleased(CFURLCreateBookmarkData(nullptr, asURL(self), options, reinterpret_cast<CFArrayRef>(keys),
                                                   asURL(relativeTo), &failure));
    handBack(failure, error);
    return data;
  });
}

id bookmarkDataFromFile(id, SEL, id url, id* error) {
  return objc::guard<id>(nullptr, [&] {
    CFErrorRef failure = nullptr;
    id data = autoreleased(CFURLCreateBookmarkDataFromFile(nullptr, asURL(url), &failure));
    handBack(failure, error);
    return data;
  });
}

// A new URL (+1) of the bookmarked item; nil, with the error handed back, when it cannot be found.
id resolved(id data, unsigned long options, id relativeTo, BOOL* stale, id* error) {
  CFErrorRef failure = nullptr;
  // Starts as false so that a failed resolution reports NO instead of an unset value.
  Boolean isStale = false;
  CFURLRef url = CFURLCreateByResolvingBookmarkData(nullptr, reinterpret_cast<CFDataRef>(data), options,
                                                    asURL(relativeTo), nullptr, &isStale, &failure);
  handBack(failure, error);
  if (stale != nullptr) *stale = isStale ? YES : NO;
  return reinterpret_cast<id>(const_cast<void*>(static_cast<const void*>(url)));
}

// The allocated receiver is released because another object takes its place. An init method
// answers with an owned object, so the +1 from resolved is passed on without an autorelease.
id initByResolving(id self, SEL, id data, unsigned long options, id relativeTo, BOOL* stale, id* error) {
  return objc::guard<id>(nullptr, [&] {
    objc::send<void, "release">(self);
    return resolved(data, options, relativeTo, stale, error);
  });
}

// A class method answers with an object the caller does not own, hence the autorelease that
// initByResolving leaves out.
id urlByResolving(id, SEL, id data, unsigned long options, id relativeTo, BOOL* stale, id* error) {
  return objc::guard<id>(nullptr, [&] { return autoreleased(resolved(data, options, relativeTo, stale, error)); });
}

// The bookmark's item as an alias file holding its alias record.
BOOL writeBookmark(id, SEL, id data, id url, unsigned long, id* error) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    const std::string file = pathOfFileURL(url);
    if (file.empty()) {
      reportError(error, kFileWriteUnknown, "Alias files are written only to file URLs.");
      return NO;
    }
    // Each step runs only if the one before gave a result, so one test covers undecodable data, a
    // lost item and an alias that cannot be made. All of them precede the opening of the file,
    // whose truncation would destroy the old content.
    auto bookmark = cf::Bookmark::Decode(data);
    auto target = bookmark ? bookmark->Locate() : std::nullopt;
    auto alias = target ? Carbon::AliasRecord::Make(*target) : std::nullopt;
    if (!alias) {
      reportError(error, kFileReadNoSuchFile, "The bookmarked item cannot be found.");
      return NO;
    }
    const auto bytes = alias->Encode();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream buffers, so a full disk may show only on the flush; a failed open or write is
    // caught here too.
    if (!out.flush()) {
      reportError(error, kFileWriteUnknown, "The alias file " + file + " cannot be written.");
      return NO;
    }
    return YES;
  });
}

// The values of the keys the item has; nil, with the error handed back, for a missing item.
id valuesOf(id url, id keys, id* error) {
  id values = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
  const unsigned long count = objc::send<unsigned long, "count">(keys);
  for (unsigned long index = 0; index < count; ++index) {
    id key = objc::send<id, "objectAtIndex:">(keys, index);
    CFTypeRef value = nullptr;
    CFErrorRef failure = nullptr;
    // The first failing key discards the values gathered so far.
    if (!CFURLCopyResourcePropertyForKey(asURL(url), reinterpret_cast<CFStringRef>(key), &value, &failure)) {
      handBack(failure, error);
      return nullptr;
    }
    // A key without a value is left out, as a dictionary cannot hold nil. The dictionary retains
    // the value, so the autorelease only gives up the copy's own reference.
    if (value != nullptr) objc::send<void, "setObject:forKey:">(values, autoreleased(value), key);
  }
  return values;
}

// An unknown key answers YES with no value, as the original platform does (GNUstep answers NO).
BOOL resourceValue(id self, SEL, id* value, id key, id* error) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    CFTypeRef found = nullptr;
    CFErrorRef failure = nullptr;
    if (!CFURLCopyResourcePropertyForKey(asURL(self), reinterpret_cast<CFStringRef>(key), &found, &failure)) {
      handBack(failure, error);
      return NO;
    }
    // The caller's value is written only on success, and becomes nil for a key without one.
    if (value != nullptr) *value = autoreleased(found);
    return YES;
  });
}

id resourceValues(id self, SEL, id keys, id* error) {
  return objc::guard<id>(nullptr, [&] { return valuesOf(self, keys, error); });
}

id resourceValuesFromBookmark(id, SEL, id keys, id data) {
  return objc::guard<id>(nullptr, [&]() -> id {
    // The values are read from the file system at the bookmark's Path(), without the Locate() that
    // writeBookmark uses. The selector has no error argument, so null goes to valuesOf and a
    // failure shows only as nil.
    auto bookmark = cf::Bookmark::Decode(data);
    if (!bookmark) return nullptr;
    return valuesOf(fileURL(bookmark->Path().string()), keys, nullptr);
  });
}

bool setModificationDate(const std::string& path, id date, id* error) {
  // The value may be any object, and one that is not a date would not answer
  // timeIntervalSince1970.
  if (!objc::send<BOOL, "isKindOfClass:">(date, objc::cls<"NSDate">())) {
    reportError(error, kFeatureUnsupported, "The modification date must be a date.");
    return false;
  }
  const double seconds = objc::send<double, "timeIntervalSince1970">(date);
  timespec times[2];
  // Leaves the access time as it is; tv_sec is ignored with this marker.
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(seconds);
  // The fraction becomes nanoseconds: 1000.25 gives tv_sec 1000 and tv_nsec 250000000.
  times[1].tv_nsec = static_cast<long>((seconds - static_cast<double>(times[1].tv_sec)) * 1e9);
  // AT_SYMLINK_NOFOLLOW dates a symbolic link itself rather than its target.
  if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    reportError(error, errno == ENOENT ? kFileNoSuchFile : kFileWriteUnknown,
                "The date of " + path + " cannot be set: " + std::strerror(errno));
    return false;
  }
  return true;
}

// Both setters end here, so a key made writable here works for single values and for dictionaries.
// The path is checked before the key.
bool setValue(id url, id value, id key, id* error) {
  const std::string path = pathOfFileURL(url);
  const std::string name = objc::text(key);
  if (path.empty()) {
    reportError(error, kFeatureUnsupported, "Resource values are set only on file URLs.");
    return false;
  }
  if (name != "NSURLContentModificationDateKey") {
    reportError(error, kFeatureUnsupported, "The resource value " + name + " cannot be set here.");
    return false;
  }
  return setModificationDate(path, value, error);
}

BOOL setResourceValue(id self, SEL, id value, id key, id* error) {
  return objc::guard<BOOL>(NO, [&] { return setValue(self, value, key, error) ? YES : NO; });
}

// Sets each value in turn and stops at the first that cannot be set.
BOOL setResourceValues(id self, SEL, id values, id* error) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    // The order of allKeys is undefined and nothing is rolled back: with the date and an
    // unsupported key, the answer is NO whether or not the date was already set.
    id keys = objc::send<id, "allKeys">(values);
    const unsigned long count = objc::send<unsigned long, "count">(keys);
    for (unsigned long index = 0; index < count; ++index) {
      id key = objc::send<id, "objectAtIndex:">(keys, index);
      if (!setValue(self, objc::send<id, "objectForKey:">(values, key), key, error)) return NO;
    }
    return YES;
  });
}

BOOL startAccessing(id, SEL) { return NO; }
void stopAccessing(id, SEL) {}

}  // namespace

void installURLResources() {
  Class url = objc::lookUpClass("NSURL");
  Class meta = metaclassOf(url);
  // Each encoding must match its C++ function: return type, self, selector, then the arguments.
  // Here @ is an object, Q the unsigned long options and ^@ the error pointer; C elsewhere is
  // BOOL.
  addMethod(url, "bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:", bookmarkData, "@@:Q@@^@");
  addMethod(url, "initByResolvingBookmarkData:options:relativeToURL:bookmarkDataIsStale:error:", initByResolving,
            "@@:@Q@^C^@");
  addMethod(url, "resourceValuesForKeys:error:", resourceValues, "@@:@^@");
  addMethod(url, "setResourceValues:error:", setResourceValues, "C@:@^@");
  addMethod(url, "setResourceValue:forKey:error:", setResourceValue, "C@:@@^@");
  replaceMethod(url, "getResourceValue:forKey:error:", resourceValue, "C@:^@@^@");
  addMethod(url, "startAccessingSecurityScopedResource", startAccessing, "C@:");
  addMethod(url, "stopAccessingSecurityScopedResource", stopAccessing, "v@:");
  // Class methods go on the metaclass, since a class looks up its own messages there.
  addMethod(meta, "bookmarkDataWithContentsOfURL:error:", bookmarkDataFromFile, "@@:@^@");
  addMethod(meta, "URLByResolvingBookmarkData:options:relativeToURL:bookmarkDataIsStale:error:", urlByResolving,
            "@@:@Q@^C^@");
  addMethod(meta, "writeBookmarkData:toURL:options:error:", writeBookmark, "C@:@@Q^@");
  addMethod(meta, "resourceValuesForKeys:fromBookmarkData:", resourceValuesFromBookmark, "@@:@@");
}

}  // namespace systemshims

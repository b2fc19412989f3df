// URLs: GNUstep's NSURL. File-system paths are POSIX paths; the HFS style and file reference records
// have no counterpart here and give NULL.
#pragma once

#include "platform/cf/CFArray.h"
#include "platform/cf/CFBase.h"
#include "platform/cf/CFData.h"
#include "platform/cf/CFError.h"

CF_EXTERN_C_BEGIN

typedef const struct CFOpaqueURL* CFURLRef;

typedef CFIndex CFURLPathStyle;
enum { kCFURLPOSIXPathStyle = 0, kCFURLHFSPathStyle = 1 };

typedef CFOptionFlags CFURLBookmarkCreationOptions;
typedef CFOptionFlags CFURLBookmarkResolutionOptions;

// The error codes of the file functions (the Cocoa error domain's).
enum {
  kCFURLErrorFileNoSuchFile = 4,
  kCFURLErrorFileReadUnknown = 256,
  kCFURLErrorFileReadNoPermission = 257,
  kCFURLErrorFileReadCorruptFile = 259,
  kCFURLErrorFileReadNoSuchFile = 260,
  kCFURLErrorFileReadUnsupportedScheme = 262,
};

struct FSRef;

CFTypeID CFURLGetTypeID(void);
// NULL for a text that is no URL; `base` may be NULL.
CFURLRef CFURLCreateWithString(CFAllocatorRef allocator, CFStringRef text, CFURLRef base);
// A file URL of an absolute path, or of a relative one against the current folder; NULL for the
// HFS style and for an empty path.
CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef allocator, CFStringRef path, CFURLPathStyle style,
                                       Boolean isDirectory);
// File reference records do not exist here: always NULL.
CFURLRef CFURLCreateFromFSRef(CFAllocatorRef allocator, const struct FSRef* record);
// The URL resolved against its base (dot segments removed); a copy of a URL without a base.
CFURLRef CFURLCopyAbsoluteURL(CFURLRef url);
// NULL for a component that is not exactly one: empty, ".", "..", or holding "/" or NUL.
CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef allocator, CFURLRef url, CFStringRef component,
                                               Boolean isDirectory);
Boolean CFURLCanBeDecomposed(CFURLRef url);
// The path of a file URL as UTF-8 with its terminating zero; false for other URLs and when the
// buffer is too small (the buffer is then left as it was).
Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean resolveAgainstBase, uint8_t* buffer,
                                         CFIndex maxBufLen);
// -1 for a URL without a port.
SInt32 CFURLGetPortNumber(CFURLRef url);
// The parts (+1); NULL for a part the URL lacks.
CFStringRef CFURLCopyScheme(CFURLRef url);
CFStringRef CFURLCopyHostName(CFURLRef url);
CFStringRef CFURLCopyUserName(CFURLRef url);
CFStringRef CFURLCopyPassword(CFURLRef url);
// What follows "//" up to the path: user, password, host and port as written.
CFStringRef CFURLCopyNetLocation(CFURLRef url);
// The query as written when `charactersToLeaveEscaped` is NULL; otherwise with every percent escape
// decoded except those of the given characters (an escape that is no UTF-8 stays as written).
CFStringRef CFURLCopyQueryString(CFURLRef url, CFStringRef charactersToLeaveEscaped);
// Not retained; NULL for a URL without a base.
CFURLRef CFURLGetBaseURL(CFURLRef url);
// The URL's own text, relative to its base (not retained).
CFStringRef CFURLGetString(CFURLRef url);

// Resource properties of the item a file URL names, from lstat (a symbolic link is the item itself);
// keys that mean nothing here answer false, 0 or "". A missing item fails with
// kCFURLErrorFileReadNoSuchFile; an unknown key succeeds with a NULL value. The value is +1.
Boolean CFURLCopyResourcePropertyForKey(CFURLRef url, CFStringRef key, void* propertyValueTypeRefPtr,
                                        CFErrorRef* error);

extern const CFStringRef kCFURLAttributeModificationDateKey;
extern const CFStringRef kCFURLContentAccessDateKey;
extern const CFStringRef kCFURLContentModificationDateKey;
extern const CFStringRef kCFURLCreationDateKey;
extern const CFStringRef kCFURLFileSizeKey;
extern const CFStringRef kCFURLHasHiddenExtensionKey;
extern const CFStringRef kCFURLIsAliasFileKey;
extern const CFStringRef kCFURLIsDirectoryKey;
extern const CFStringRef kCFURLIsExecutableKey;
extern const CFStringRef kCFURLIsHiddenKey;
extern const CFStringRef kCFURLIsMountTriggerKey;
extern const CFStringRef kCFURLIsPackageKey;
extern const CFStringRef kCFURLIsReadableKey;
extern const CFStringRef kCFURLIsRegularFileKey;
extern const CFStringRef kCFURLIsSymbolicLinkKey;
extern const CFStringRef kCFURLIsSystemImmutableKey;
extern const CFStringRef kCFURLIsUserImmutableKey;
extern const CFStringRef kCFURLIsVolumeKey;
extern const CFStringRef kCFURLIsWritableKey;
extern const CFStringRef kCFURLLabelNumberKey;
extern const CFStringRef kCFURLLinkCountKey;
extern const CFStringRef kCFURLLocalizedLabelKey;
extern const CFStringRef kCFURLLocalizedNameKey;
extern const CFStringRef kCFURLLocalizedTypeDescriptionKey;
extern const CFStringRef kCFURLNameKey;
extern const CFStringRef kCFURLParentDirectoryURLKey;
extern const CFStringRef kCFURLTotalFileAllocatedSizeKey;
extern const CFStringRef kCFURLTypeIdentifierKey;
extern const CFStringRef kCFURLVolumeURLKey;

// Bookmarks: a property list of the item's path, inode and device. Resolving finds the item at its
// path or, after a rename or move within its file system, near it (a bounded search of the folders
// around the old path); an item that cannot be found fails with kCFURLErrorFileReadNoSuchFile. The
// options, keys and relative URLs are accepted and not used.
CFDataRef CFURLCreateBookmarkData(CFAllocatorRef allocator, CFURLRef url, CFURLBookmarkCreationOptions options,
                                  CFArrayRef resourcePropertiesToInclude, CFURLRef relativeToURL, CFErrorRef* error);
// The bookmark of the item an alias file (an alias record of the bridge core) stands for; a file
// that is no alias fails with kCFURLErrorFileReadCorruptFile.
CFDataRef CFURLCreateBookmarkDataFromFile(CFAllocatorRef allocator, CFURLRef fileURL, CFErrorRef* error);
// `isStale` becomes true when the item was found elsewhere than its recorded path.
CFURLRef CFURLCreateByResolvingBookmarkData(CFAllocatorRef allocator, CFDataRef bookmark,
                                            CFURLBookmarkResolutionOptions options, CFURLRef relativeToURL,
                                            CFArrayRef resourcePropertiesToInclude, Boolean* isStale,
                                            CFErrorRef* error);

CF_EXTERN_C_END

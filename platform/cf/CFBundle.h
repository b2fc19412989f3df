// Bundles: GNUstep's NSBundle, and one pseudo-bundle per system framework ("com.apple.CoreFoundation",
// "com.apple.Carbon", "com.apple.Cocoa") whose symbols are this process's.
#pragma once

#include "platform/cf/CFArray.h"
#include "platform/cf/CFBase.h"
#include "platform/cf/CFDictionary.h"
#include "platform/cf/CFError.h"
#include "platform/cf/CFURL.h"

CF_EXTERN_C_BEGIN

typedef struct CFOpaqueBundle* CFBundleRef;

CFTypeID CFBundleGetTypeID(void);
CFBundleRef CFBundleGetMainBundle(void);
// A system framework's pseudo-bundle, or a loaded bundle of that identifier; NULL when there is none.
CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier);
// NULL when the URL is no folder.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef url);
// The bundles among the folder's entries, only those with the extension `bundleType` unless it is NULL (+1).
CFArrayRef CFBundleCreateBundlesFromDirectory(CFAllocatorRef allocator, CFURLRef folder, CFStringRef bundleType);
CFStringRef CFBundleGetIdentifier(CFBundleRef bundle);
CFDictionaryRef CFBundleGetInfoDictionary(CFBundleRef bundle);
CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle);
CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle);
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
CFURLRef CFBundleCopySupportFilesDirectoryURL(CFBundleRef bundle);
// On failure `error` (when given) receives a new error (+1).
Boolean CFBundleLoadExecutableAndReturnError(CFBundleRef bundle, CFErrorRef* error);
// The stand-in's own functions and constants by name, then the process's exported symbols.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name);
void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef name);

CF_EXTERN_C_END

// The string constants are compile-time objects: they exist before GNUstep starts.
#import <Foundation/NSString.h>

#include "platform/cf/CFPreferences.h"
#include "platform/cf/CFStream.h"
#include "platform/cf/CFURL.h"
#include "platform/cf/CFWriteStream.h"

const CFStringRef kCFPreferencesCurrentApplication = (CFStringRef)@"kCFPreferencesCurrentApplication";
const CFStringRef kCFStreamPropertyAppendToFile = (CFStringRef)@"kCFStreamPropertyAppendToFile";
const CFStringRef kCFStreamPropertyDataWritten = (CFStringRef)@"kCFStreamPropertyDataWritten";
const CFStringRef kCFStreamPropertyFileCurrentOffset = (CFStringRef)@"kCFStreamPropertyFileCurrentOffset";
const CFStringRef kCFStreamPropertySocketNativeHandle = (CFStringRef)@"kCFStreamPropertySocketNativeHandle";
const CFStringRef kCFStreamPropertySocketRemoteHostName = (CFStringRef)@"kCFStreamPropertySocketRemoteHostName";
const CFStringRef kCFStreamPropertySocketRemotePortNumber = (CFStringRef)@"kCFStreamPropertySocketRemotePortNumber";
const CFStringRef kCFURLAttributeModificationDateKey = (CFStringRef)@"NSURLAttributeModificationDateKey";
const CFStringRef kCFURLContentAccessDateKey = (CFStringRef)@"NSURLContentAccessDateKey";
const CFStringRef kCFURLContentModificationDateKey = (CFStringRef)@"NSURLContentModificationDateKey";
const CFStringRef kCFURLCreationDateKey = (CFStringRef)@"NSURLCreationDateKey";
const CFStringRef kCFURLFileSizeKey = (CFStringRef)@"NSURLFileSizeKey";
const CFStringRef kCFURLHasHiddenExtensionKey = (CFStringRef)@"NSURLHasHiddenExtensionKey";
const CFStringRef kCFURLIsAliasFileKey = (CFStringRef)@"NSURLIsAliasFileKey";
const CFStringRef kCFURLIsDirectoryKey = (CFStringRef)@"NSURLIsDirectoryKey";
const CFStringRef kCFURLIsExecutableKey = (CFStringRef)@"NSURLIsExecutableKey";
const CFStringRef kCFURLIsHiddenKey = (CFStringRef)@"NSURLIsHiddenKey";
const CFStringRef kCFURLIsMountTriggerKey = (CFStringRef)@"NSURLIsMountTriggerKey";
const CFStringRef kCFURLIsPackageKey = (CFStringRef)@"NSURLIsPackageKey";
const CFStringRef kCFURLIsReadableKey = (CFStringRef)@"NSURLIsReadableKey";
const CFStringRef kCFURLIsRegularFileKey = (CFStringRef)@"NSURLIsRegularFileKey";
const CFStringRef kCFURLIsSymbolicLinkKey = (CFStringRef)@"NSURLIsSymbolicLinkKey";
const CFStringRef kCFURLIsSystemImmutableKey = (CFStringRef)@"NSURLIsSystemImmutableKey";
const CFStringRef kCFURLIsUserImmutableKey = (CFStringRef)@"NSURLIsUserImmutableKey";
const CFStringRef kCFURLIsVolumeKey = (CFStringRef)@"NSURLIsVolumeKey";
const CFStringRef kCFURLIsWritableKey = (CFStringRef)@"NSURLIsWritableKey";
const CFStringRef kCFURLLabelNumberKey = (CFStringRef)@"NSURLLabelNumberKey";
const CFStringRef kCFURLLinkCountKey = (CFStringRef)@"NSURLLinkCountKey";
const CFStringRef kCFURLLocalizedLabelKey = (CFStringRef)@"NSURLLocalizedLabelKey";
const CFStringRef kCFURLLocalizedNameKey = (CFStringRef)@"NSURLLocalizedNameKey";
const CFStringRef kCFURLLocalizedTypeDescriptionKey = (CFStringRef)@"NSURLLocalizedTypeDescriptionKey";
const CFStringRef kCFURLNameKey = (CFStringRef)@"NSURLNameKey";
const CFStringRef kCFURLParentDirectoryURLKey = (CFStringRef)@"NSURLParentDirectoryURLKey";
const CFStringRef kCFURLTotalFileAllocatedSizeKey = (CFStringRef)@"NSURLTotalFileAllocatedSizeKey";
const CFStringRef kCFURLTypeIdentifierKey = (CFStringRef)@"NSURLTypeIdentifierKey";
const CFStringRef kCFURLVolumeURLKey = (CFStringRef)@"NSURLVolumeURLKey";

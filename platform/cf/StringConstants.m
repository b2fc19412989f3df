// The string constants are compile-time objects: they exist before GNUstep starts.
#import <Foundation/NSString.h>

#include "platform/cf/CFPreferences.h"
#include "platform/cf/CFWriteStream.h"

const CFStringRef kCFPreferencesCurrentApplication = (CFStringRef)@"kCFPreferencesCurrentApplication";
const CFStringRef kCFStreamPropertyAppendToFile = (CFStringRef)@"kCFStreamPropertyAppendToFile";

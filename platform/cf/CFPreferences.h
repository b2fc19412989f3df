// Per-application preferences: each application's values are the NSUserDefaults persistent domain named
// by its identifier, written to the user's defaults folder only when synchronised. The argument domain
// (command-line "-Key value") is never read.
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

// The running application: the main bundle's identifier, or the process name when it has none.
extern const CFStringRef kCFPreferencesCurrentApplication;

// The value (+1), or NULL when the key has none.
CFPropertyListRef CFPreferencesCopyAppValue(CFStringRef key, CFStringRef applicationID);
// Stores the value (NULL removes the key); a value that is no property list is refused and nothing changes.
void CFPreferencesSetAppValue(CFStringRef key, CFPropertyListRef value, CFStringRef applicationID);
// Writes the application's values; false unless the domain's file now holds them.
Boolean CFPreferencesAppSynchronize(CFStringRef applicationID);

CF_EXTERN_C_END

#ifdef __cplusplus
#include <string>

namespace cf {

// Renames the application's domain file to a free name beginning "<file>.bad" when it opens and
// does not read as a dictionary; answers the new path, "" when there was nothing to set aside or
// it could not be moved (the domain is then never written over it).
std::string setAsideUnreadableDomain(CFStringRef applicationID);

// Sets aside as above the files of the domains GNUstep reads by itself once anything makes its
// defaults: the global domain every GNUstep program shares and the domain of the process's name.
// A program calls it before anything can make them.
void setAsideUnreadableSearchedDomains();

// Why the application's settings cannot be kept: its domain file exists but cannot be opened (it
// is then neither read nor written over, and the domain lives in memory), or the defaults folder
// takes no file of the domain's size, being read-only or full (nothing is written); "" when neither
// is so.
std::string domainTrouble(CFStringRef applicationID);

}  // namespace cf
#endif

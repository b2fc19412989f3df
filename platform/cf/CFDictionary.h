// Dictionaries: GNUstep's NSDictionary and NSMutableDictionary. Only the object callbacks are supported.
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef const struct CFOpaqueDictionary* CFDictionaryRef;
// Not const, unlike CFDictionaryRef, but that is only a compile-time distinction; the changing
// functions check the object's real class.
typedef struct CFOpaqueDictionary* CFMutableDictionaryRef;

// The callback types describe how entries would be managed; the dictionary functions use the
// tables only to accept or refuse a creation.
typedef const void* (*CFDictionaryRetainCallBack)(CFAllocatorRef allocator, const void* value);
typedef void (*CFDictionaryReleaseCallBack)(CFAllocatorRef allocator, const void* value);
typedef CFStringRef (*CFDictionaryCopyDescriptionCallBack)(const void* value);
typedef Boolean (*CFDictionaryEqualCallBack)(const void* value, const void* other);
typedef CFHashCode (*CFDictionaryHashCallBack)(const void* value);
// Passed by address at creation; the dictionary keeps neither the table nor the pointer.
typedef struct {
  CFIndex version;
  CFDictionaryRetainCallBack retain;
  CFDictionaryReleaseCallBack release;
  CFDictionaryCopyDescriptionCallBack copyDescription;
  CFDictionaryEqualCallBack equal;
  CFDictionaryHashCallBack hash;
} CFDictionaryKeyCallBacks;
// Has no hash member, since entries are found by key and values are only compared.
typedef struct {
  CFIndex version;
  CFDictionaryRetainCallBack retain;
  CFDictionaryReleaseCallBack release;
  CFDictionaryCopyDescriptionCallBack copyDescription;
  CFDictionaryEqualCallBack equal;
} CFDictionaryValueCallBacks;

// Pass this for keys, together with its counterpart for values; creation fails unless both tables
// are accepted.
extern const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks;
extern const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks;

CFTypeID CFDictionaryGetTypeID(void);
// NULL for other callbacks than the kCFType ones and for a NULL key or value.
CFDictionaryRef CFDictionaryCreate(CFAllocatorRef allocator, const void** keys, const void** values, CFIndex count,
                                   const CFDictionaryKeyCallBacks* keyCallBacks,
                                   const CFDictionaryValueCallBacks* valueCallBacks);
// A new immutable dictionary (+1), even from a mutable source; NULL for NULL.
CFDictionaryRef CFDictionaryCreateCopy(CFAllocatorRef allocator, CFDictionaryRef dictionary);
// NULL for unsupported callbacks, as with CFDictionaryCreate. The capacity is a hint and no limit:
// the dictionary grows past it.
CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef allocator, CFIndex capacity,
                                                 const CFDictionaryKeyCallBacks* keyCallBacks,
                                                 const CFDictionaryValueCallBacks* valueCallBacks);
// The capacity is ignored. The result (+1) can be changed without affecting the source, though
// both share their values; NULL for NULL.
CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFAllocatorRef allocator, CFIndex capacity,
                                                     CFDictionaryRef dictionary);
CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary);
// Not retained for the caller; NULL for an absent or NULL key.
const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key);
// `value` may be NULL to test presence only, and is left untouched when the key is absent.
Boolean CFDictionaryGetValueIfPresent(CFDictionaryRef dictionary, const void* key, const void** value);
Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, const void* key);
// Compares by equality across all values; false for NULL.
Boolean CFDictionaryContainsValue(CFDictionaryRef dictionary, const void* value);
// Either buffer may be NULL; keys and values come in the same order.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, const void** keys, const void** values);
// The changing functions do nothing to an immutable dictionary or with a NULL key or value.
void CFDictionarySetValue(CFMutableDictionaryRef dictionary, const void* key, const void* value);
// Removing a key that is absent changes nothing.
void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, const void* key);
void CFDictionaryRemoveAllValues(CFMutableDictionaryRef dictionary);

CF_EXTERN_C_END

// Strings: GNUstep's NSString and NSMutableString.
#pragma once

#include "platform/cf/CFArray.h"
#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef uint32_t CFStringEncoding;
enum {
  kCFStringEncodingMacRoman = 0,
  kCFStringEncodingWindowsLatin1 = 0x0500,
  kCFStringEncodingISOLatin1 = 0x0201,
  kCFStringEncodingNextStepLatin = 0x0B01,
  kCFStringEncodingASCII = 0x0600,
  kCFStringEncodingUnicode = 0x0100,
  kCFStringEncodingUTF8 = 0x08000100,
  kCFStringEncodingNonLossyASCII = 0x0BFF,
  kCFStringEncodingUTF16 = 0x0100,
  kCFStringEncodingUTF16BE = 0x10000100,
  kCFStringEncodingUTF16LE = 0x14000100,
  kCFStringEncodingUTF32 = 0x0c000100,
  kCFStringEncodingUTF32BE = 0x18000100,
  kCFStringEncodingUTF32LE = 0x1c000100
};

typedef CFOptionFlags CFStringCompareFlags;
enum {
  kCFCompareCaseInsensitive = 1,
  kCFCompareBackwards = 4,
  kCFCompareAnchored = 8,
  kCFCompareNonliteral = 16,
  kCFCompareLocalized = 32,
  kCFCompareNumerically = 64,
  kCFCompareDiacriticInsensitive = 128,
  kCFCompareWidthInsensitive = 256,
  kCFCompareForcedOrdering = 512
};

typedef CFIndex CFStringNormalizationForm;
enum {
  kCFStringNormalizationFormD = 0,
  kCFStringNormalizationFormKD = 1,
  kCFStringNormalizationFormC = 2,
  kCFStringNormalizationFormKC = 3
};

typedef const struct CFOpaqueLocale* CFLocaleRef;

CFTypeID CFStringGetTypeID(void);
// NULL when the bytes are not valid in the encoding or the encoding is unknown.
CFStringRef CFStringCreateWithCString(CFAllocatorRef allocator, const char* cString, CFStringEncoding encoding);
// UTF-16 code units.
CFIndex CFStringGetLength(CFStringRef string);
// The most bytes `length` UTF-16 units can take in the encoding; kCFNotFound on overflow or an unknown encoding.
CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);
// Fills `buffer` with the zero-terminated bytes; false when they do not fit or do not convert.
Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize, CFStringEncoding encoding);
// Literal comparison unless kCFCompareNonliteral is given.
CFComparisonResult CFStringCompare(CFStringRef string, CFStringRef other, CFStringCompareFlags options);
CFComparisonResult CFStringCompareWithOptions(CFStringRef string, CFStringRef other, CFRange range,
                                              CFStringCompareFlags options);
Boolean CFStringFindWithOptions(CFStringRef string, CFStringRef find, CFRange range, CFStringCompareFlags options,
                                CFRange* result);
// An array (+1) of NSValue ranges, one per occurrence; NULL when there is none.
CFArrayRef CFStringCreateArrayWithFindResults(CFAllocatorRef allocator, CFStringRef string, CFStringRef find,
                                              CFRange range, CFStringCompareFlags options);

CFMutableStringRef CFStringCreateMutable(CFAllocatorRef allocator, CFIndex maxLength);
CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef allocator, CFIndex maxLength, CFStringRef string);
// The changing functions do nothing to an immutable string or with a NULL argument.
void CFStringAppend(CFMutableStringRef string, CFStringRef appended);
void CFStringInsert(CFMutableStringRef string, CFIndex index, CFStringRef inserted);
void CFStringNormalize(CFMutableStringRef string, CFStringNormalizationForm form);
void CFStringLowercase(CFMutableStringRef string, CFLocaleRef locale);
void CFStringUppercase(CFMutableStringRef string, CFLocaleRef locale);
// Removes every repetition of `trimmed` from both ends.
void CFStringTrim(CFMutableStringRef string, CFStringRef trimmed);
void CFStringTrimWhitespace(CFMutableStringRef string);

CFLocaleRef CFLocaleGetSystem(void);

CF_EXTERN_C_END

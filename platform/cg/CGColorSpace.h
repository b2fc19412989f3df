// Core Graphics colour spaces: grey and RGB (device and generic alike; nothing is colour managed).
#pragma once

#include "platform/cf/CFBase.h"

#include <stddef.h>

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueColorSpace* CGColorSpaceRef;

typedef int CGColorSpaceModel;
enum { kCGColorSpaceModelUnknown = -1, kCGColorSpaceModelMonochrome = 0, kCGColorSpaceModelRGB = 1 };

CFTypeID CGColorSpaceGetTypeID(void);
CGColorSpaceRef CGColorSpaceCreateDeviceRGB(void);
CGColorSpaceRef CGColorSpaceCreateDeviceGray(void);
// "kCGColorSpaceGenericRGB", "kCGColorSpaceGenericGray", "kCGColorSpaceSRGB",
// "kCGColorSpaceGenericGrayGamma2_2"; NULL for any other name.
CGColorSpaceRef CGColorSpaceCreateWithName(CFStringRef name);
// The components of a colour of the space, alpha not counted; 0 for NULL.
size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space);
CGColorSpaceModel CGColorSpaceGetModel(CGColorSpaceRef space);
CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space);
void CGColorSpaceRelease(CGColorSpaceRef space);

CF_EXTERN_C_END

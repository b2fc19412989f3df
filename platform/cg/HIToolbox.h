// The looks the toolbox gives images: disabled (faded to half its alpha) and selected (darkened).
#pragma once

#include "platform/cg/CGImage.h"

CF_EXTERN_C_BEGIN

typedef uint32_t HITransformType;
enum { kHITransformNone = 0, kHITransformDisabled = 1, kHITransformSelected = 0x4000 };

// 0 and a new image (+1) in `outImage`; -50 (a parameter error) for NULL or another transform.
int32_t HICreateTransformedCGImage(CGImageRef image, HITransformType transform, CGImageRef* outImage);

CF_EXTERN_C_END

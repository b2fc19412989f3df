// Core Graphics patterns: a cell a caller's callback draws, repeated at fixed steps.
#pragma once

#include "platform/cg/CGContext.h"

CF_EXTERN_C_BEGIN

typedef int CGPatternTiling;
enum { kCGPatternTilingNoDistortion, kCGPatternTilingConstantSpacingMinimalDistortion, kCGPatternTilingConstantSpacing };

typedef void (*CGPatternDrawPatternCallback)(void* info, CGContextRef context);
typedef void (*CGPatternReleaseInfoCallback)(void* info);

typedef struct {
  unsigned int version;
  CGPatternDrawPatternCallback drawPattern;
  CGPatternReleaseInfoCallback releaseInfo;
} CGPatternCallbacks;

CFTypeID CGPatternGetTypeID(void);
// `matrix` maps pattern space to the context's base space. The callbacks are copied; releaseInfo
// runs when the pattern goes. NULL without callbacks or with a zero step.
CGPatternRef CGPatternCreate(void* info, CGRect bounds, CGAffineTransform matrix, CGFloat xStep, CGFloat yStep,
                             CGPatternTiling tiling, bool isColored, const CGPatternCallbacks* callbacks);
CGPatternRef CGPatternRetain(CGPatternRef pattern);
void CGPatternRelease(CGPatternRef pattern);

CF_EXTERN_C_END

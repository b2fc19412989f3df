// Core Graphics shadings: axial and radial blends whose colours a function gives.
#pragma once

#include "platform/cg/CGColorSpace.h"
#include "platform/cg/CGFunction.h"

typedef struct _cairo_pattern cairo_pattern_t;

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueShading* CGShadingRef;

CFTypeID CGShadingGetTypeID(void);
// The function's outputs are the space's components, then alpha when the range has one more.
CGShadingRef CGShadingCreateAxial(CGColorSpaceRef space, CGPoint start, CGPoint end, CGFunctionRef function,
                                  bool extendStart, bool extendEnd);
CGShadingRef CGShadingCreateRadial(CGColorSpaceRef space, CGPoint start, CGFloat startRadius, CGPoint end,
                                   CGFloat endRadius, CGFunctionRef function, bool extendStart, bool extendEnd);
CGShadingRef CGShadingRetain(CGShadingRef shading);
void CGShadingRelease(CGShadingRef shading);

CF_EXTERN_C_END

#ifdef __cplusplus
namespace cg {

struct ShadingSource {
  cairo_pattern_t* pattern;  // +1; nullptr for no shading
  bool axial;
  bool extendStart, extendEnd;
  CGPoint start, end;
};

// The shading as a cairo gradient in user space, its colours sampled from the function.
ShadingSource shadingSource(CGShadingRef shading);

}  // namespace cg
#endif

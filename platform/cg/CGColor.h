// Core Graphics colours: components in a colour space, alpha last.
#pragma once

#include "platform/cg/CGColorSpace.h"
#include "platform/cg/CGGeometry.h"

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueColor* CGColorRef;
typedef struct CGOpaquePattern* CGPatternRef;

CFTypeID CGColorGetTypeID(void);
// Reads the space's number of components plus one (alpha) values; NULL for a NULL space or values.
CGColorRef CGColorCreate(CGColorSpaceRef space, const CGFloat components[]);
CGColorRef CGColorCreateGenericRGB(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
CGColorRef CGColorCreateGenericGray(CGFloat gray, CGFloat alpha);
CGColorRef CGColorCreateCopy(CGColorRef color);
CGColorRef CGColorCreateCopyWithAlpha(CGColorRef color, CGFloat alpha);
bool CGColorEqualToColor(CGColorRef first, CGColorRef second);
CGFloat CGColorGetAlpha(CGColorRef color);
CGColorSpaceRef CGColorGetColorSpace(CGColorRef color);
// The colour's own storage, alpha last; NULL for NULL.
const CGFloat* CGColorGetComponents(CGColorRef color);
size_t CGColorGetNumberOfComponents(CGColorRef color);
// NULL: no colour made here is a pattern colour.
CGPatternRef CGColorGetPattern(CGColorRef color);
CGColorRef CGColorRetain(CGColorRef color);
void CGColorRelease(CGColorRef color);

CF_EXTERN_C_END

#ifdef __cplusplus
namespace cg {

struct RGBA {
  double red, green, blue, alpha;
};

// The colour in RGB, not premultiplied; transparent black for NULL.
RGBA rgbaOf(CGColorRef color);
// Components of a space's model as RGB, alpha last (a missing alpha is 1).
RGBA rgbaOf(CGColorSpaceModel model, const CGFloat* components, size_t count);

}  // namespace cg
#endif

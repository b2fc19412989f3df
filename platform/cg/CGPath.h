// Core Graphics paths: figures of lines and curves, built by the mutable functions and then queried.
#pragma once

#include "platform/cg/CGGeometry.h"

typedef struct _cairo cairo_t;

CF_EXTERN_C_BEGIN

typedef const struct CGOpaquePath* CGPathRef;
typedef struct CGOpaquePath* CGMutablePathRef;

CFTypeID CGPathGetTypeID(void);
CGMutablePathRef CGPathCreateMutable(void);
CGPathRef CGPathCreateCopy(CGPathRef path);
// `m` (may be NULL) transforms the points added.
void CGPathMoveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y);
void CGPathAddLineToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y);
void CGPathAddQuadCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cpx, CGFloat cpy, CGFloat x,
                               CGFloat y);
void CGPathAddCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x,
                           CGFloat cp2y, CGFloat x, CGFloat y);
void CGPathAddRect(CGMutablePathRef path, const CGAffineTransform* m, CGRect rect);
void CGPathCloseSubpath(CGMutablePathRef path);
bool CGPathEqualToPath(CGPathRef first, CGPathRef second);
// Every point of the path, control points included; CGRectNull for an empty path.
CGRect CGPathGetBoundingBox(CGPathRef path);
CGPoint CGPathGetCurrentPoint(CGPathRef path);
bool CGPathIsEmpty(CGPathRef path);
// A closed figure of four axis-parallel sides; the rectangle goes to `rect`.
bool CGPathIsRect(CGPathRef path, CGRect* rect);
bool CGPathContainsPoint(CGPathRef path, const CGAffineTransform* m, CGPoint point, bool eoFill);
CGPathRef CGPathRetain(CGPathRef path);
void CGPathRelease(CGPathRef path);

CF_EXTERN_C_END

#ifdef __cplusplus
namespace cg {

// Appends the path's figures to the context's current path, in its user space.
void appendPath(cairo_t* context, CGPathRef path);

}  // namespace cg
#endif

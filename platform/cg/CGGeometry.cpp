/*
 * Affine transform arithmetic on points and rectangles, with the null rectangle marked by an
 * infinite origin. The functions take and return plain values and share no state.
 */
#include "platform/cg/CGGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

extern "C" {

const CGRect CGRectNull = {{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}, {0, 0}};
const CGAffineTransform CGAffineTransformIdentity = {1, 0, 0, 1, 0, 0};

bool CGRectIsNull(CGRect rect) { return std::isinf(rect.origin.x) || std::isinf(rect.origin.y); }

// Order matters: scaling by 2 and then moving by 10 gives tx = 10, while moving first gives tx =
// 10 * 2 = 20.
CGAffineTransform CGAffineTransformConcat(CGAffineTransform t1, CGAffineTransform t2) {
  return {t1.a * t2.a + t1.b * t2.c,         t1.a * t2.b + t1.b * t2.d,          t1.c * t2.a + t1.d * t2.c,
          t1.c * t2.b + t1.d * t2.d,         t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

CGAffineTransform CGAffineTransformInvert(CGAffineTransform t) {
  const double det = t.a * t.d - t.b * t.c;
  // A singular transform has no inverse and comes back unchanged, so callers cannot tell it from
  // the result alone.
  if (det == 0) return t;
  // For a = d = 2 and tx = 10, det is 4, giving a = 0.5 and tx = -20 / 4 = -5; 12 then maps back
  // to 1.
  return {t.d / det, -t.b / det, -t.c / det, t.a / det, (t.c * t.ty - t.d * t.tx) / det, (t.b * t.tx - t.a * t.ty) / det};
}

CGPoint CGPointApplyAffineTransform(CGPoint p, CGAffineTransform t) {
  return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

CGRect CGRectApplyAffineTransform(CGRect rect, CGAffineTransform t) {
  // Infinity times a zero coefficient would give NaN, so the null rectangle skips the arithmetic.
  if (CGRectIsNull(rect)) return rect;
  // All four corners are needed once the transform rotates: a 4 x 2 rectangle at the origin,
  // turned by x' = -y, y' = x, becomes origin (-2, 0), size 2 x 4.
  const CGPoint corners[] = {
      CGPointApplyAffineTransform(rect.origin, t),
      CGPointApplyAffineTransform({rect.origin.x + rect.size.width, rect.origin.y}, t),
      CGPointApplyAffineTransform({rect.origin.x, rect.origin.y + rect.size.height}, t),
      CGPointApplyAffineTransform({rect.origin.x + rect.size.width, rect.origin.y + rect.size.height}, t)};
  double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const CGPoint& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // extern "C"

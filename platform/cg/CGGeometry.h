// Core Graphics geometry: the layouts of NSPoint, NSSize and NSRect, and affine transforms.
#pragma once

#include "platform/cf/CFBase.h"

#include <stdbool.h>
#include <stddef.h>

CF_EXTERN_C_BEGIN

typedef double CGFloat;

typedef struct {
  CGFloat x;
  CGFloat y;
} CGPoint;

typedef struct {
  CGFloat width;
  CGFloat height;
} CGSize;

typedef struct {
  CGPoint origin;
  CGSize size;
} CGRect;

// x' = a x + c y + tx, y' = b x + d y + ty.
typedef struct {
  CGFloat a, b, c, d;
  CGFloat tx, ty;
} CGAffineTransform;

// The null rectangle (origin at infinity, no size) and the identity.
extern const CGRect CGRectNull;
extern const CGAffineTransform CGAffineTransformIdentity;

static inline CGPoint CGPointMake(CGFloat x, CGFloat y) {
  CGPoint point = {x, y};
  return point;
}

static inline CGSize CGSizeMake(CGFloat width, CGFloat height) {
  CGSize size = {width, height};
  return size;
}

static inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
  CGRect rect = {{x, y}, {width, height}};
  return rect;
}

static inline CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx,
                                                      CGFloat ty) {
  CGAffineTransform t = {a, b, c, d, tx, ty};
  return t;
}

bool CGRectIsNull(CGRect rect);
// `first` then `second`.
CGAffineTransform CGAffineTransformConcat(CGAffineTransform first, CGAffineTransform second);
CGAffineTransform CGAffineTransformInvert(CGAffineTransform transform);
CGPoint CGPointApplyAffineTransform(CGPoint point, CGAffineTransform transform);
// The bounding box of the transformed rectangle.
CGRect CGRectApplyAffineTransform(CGRect rect, CGAffineTransform transform);

CF_EXTERN_C_END

// Core Graphics contexts drawing with cairo, with Core Graphics' bottom-left origin: on a cairo context
// borrowed from its owner, or owned over a bitmap (CGBitmapContext.h).
#pragma once

#include "platform/cg/CGColor.h"
#include "platform/cg/CGGeometry.h"
#include "platform/cg/CGImage.h"
#include "platform/cg/CGPath.h"

typedef struct _cairo cairo_t;

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueContext* CGContextRef;
typedef struct CGOpaqueShading* CGShadingRef;
typedef struct CGOpaquePDFPage* CGPDFPageRef;
typedef struct CGOpaqueFont* CGFontRef;

typedef int CGPathDrawingMode;
enum { kCGPathFill, kCGPathEOFill, kCGPathStroke, kCGPathFillStroke, kCGPathEOFillStroke };

typedef int CGLineCap;
enum { kCGLineCapButt, kCGLineCapRound, kCGLineCapSquare };

typedef int CGLineJoin;
enum { kCGLineJoinMiter, kCGLineJoinRound, kCGLineJoinBevel };

typedef int CGInterpolationQuality;
enum {
  kCGInterpolationDefault = 0,
  kCGInterpolationNone = 1,
  kCGInterpolationLow = 2,
  kCGInterpolationHigh = 3,
  kCGInterpolationMedium = 4
};

typedef int CGColorRenderingIntent;
enum {
  kCGRenderingIntentDefault,
  kCGRenderingIntentAbsoluteColorimetric,
  kCGRenderingIntentRelativeColorimetric,
  kCGRenderingIntentPerceptual,
  kCGRenderingIntentSaturation
};

typedef int CGBlendMode;
enum {
  kCGBlendModeNormal, kCGBlendModeMultiply, kCGBlendModeScreen, kCGBlendModeOverlay, kCGBlendModeDarken,
  kCGBlendModeLighten, kCGBlendModeColorDodge, kCGBlendModeColorBurn, kCGBlendModeSoftLight, kCGBlendModeHardLight,
  kCGBlendModeDifference, kCGBlendModeExclusion, kCGBlendModeHue, kCGBlendModeSaturation, kCGBlendModeColor,
  kCGBlendModeLuminosity, kCGBlendModeClear, kCGBlendModeCopy, kCGBlendModeSourceIn, kCGBlendModeSourceOut,
  kCGBlendModeSourceAtop, kCGBlendModeDestinationOver, kCGBlendModeDestinationIn, kCGBlendModeDestinationOut,
  kCGBlendModeDestinationAtop, kCGBlendModeXOR, kCGBlendModePlusDarker, kCGBlendModePlusLighter
};

CFTypeID CGContextGetTypeID(void);
// Both accept NULL.
CGContextRef CGContextRetain(CGContextRef context);
void CGContextRelease(CGContextRef context);

// Graphics state (the text matrix is not part of it).
void CGContextSaveGState(CGContextRef c);
void CGContextRestoreGState(CGContextRef c);
void CGContextFlush(CGContextRef c);

// The current transformation.
void CGContextConcatCTM(CGContextRef c, CGAffineTransform transform);
void CGContextRotateCTM(CGContextRef c, CGFloat angle);
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy);
void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty);
CGAffineTransform CGContextGetCTM(CGContextRef c);
CGRect CGContextConvertRectToDeviceSpace(CGContextRef c, CGRect rect);
CGRect CGContextConvertRectToUserSpace(CGContextRef c, CGRect rect);

// The current path.
void CGContextBeginPath(CGContextRef c);
void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y);
void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y);
void CGContextAddLines(CGContextRef c, const CGPoint points[], size_t count);
void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y, CGFloat x,
                              CGFloat y);
void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y);
// clockwise: 1 or 0, in the user space's own sense of angles.
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                     int clockwise);
void CGContextAddArcToPoint(CGContextRef c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius);
void CGContextAddRect(CGContextRef c, CGRect rect);
void CGContextAddRects(CGContextRef c, const CGRect rects[], size_t count);
void CGContextAddEllipseInRect(CGContextRef c, CGRect rect);
void CGContextAddPath(CGContextRef c, CGPathRef path);
void CGContextClosePath(CGContextRef c);
// Replaces the path with the outline of its stroke (joins are bevelled or round, see the .cpp).
void CGContextReplacePathWithStrokedPath(CGContextRef c);
bool CGContextIsPathEmpty(CGContextRef c);
CGRect CGContextGetPathBoundingBox(CGContextRef c);
CGPoint CGContextGetPathCurrentPoint(CGContextRef c);
bool CGContextPathContainsPoint(CGContextRef c, CGPoint point, CGPathDrawingMode mode);

// Painting; each consumes the current path.
void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode);
void CGContextFillPath(CGContextRef c);
void CGContextEOFillPath(CGContextRef c);
void CGContextStrokePath(CGContextRef c);
void CGContextFillRect(CGContextRef c, CGRect rect);
void CGContextFillRects(CGContextRef c, const CGRect rects[], size_t count);
void CGContextStrokeRect(CGContextRef c, CGRect rect);
void CGContextStrokeRectWithWidth(CGContextRef c, CGRect rect, CGFloat width);
void CGContextFillEllipseInRect(CGContextRef c, CGRect rect);
void CGContextStrokeEllipseInRect(CGContextRef c, CGRect rect);
// Pairs of points, each pair one segment.
void CGContextStrokeLineSegments(CGContextRef c, const CGPoint points[], size_t count);
// Makes the rectangle transparent (black without an alpha channel).
void CGContextClearRect(CGContextRef c, CGRect rect);

// Clipping.
void CGContextClip(CGContextRef c);
void CGContextEOClip(CGContextRef c);
void CGContextClipToRect(CGContextRef c, CGRect rect);
void CGContextClipToRects(CGContextRef c, const CGRect rects[], size_t count);
// A grey image's samples are the alpha of what is drawn after; an image mask's samples are its inverse.
void CGContextClipToMask(CGContextRef c, CGRect rect, CGImageRef mask);
CGRect CGContextGetClipBoundingBox(CGContextRef c);

// Colours and patterns.
void CGContextSetRGBFillColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
void CGContextSetFillColorWithColor(CGContextRef c, CGColorRef color);
void CGContextSetStrokeColorWithColor(CGContextRef c, CGColorRef color);
// `components`: a stencil pattern reads four (its colour's red, green, blue and alpha), a coloured
// pattern one (its alpha); NULL reads none.
void CGContextSetFillPattern(CGContextRef c, CGPatternRef pattern, const CGFloat components[]);
void CGContextSetStrokePattern(CGContextRef c, CGPatternRef pattern, const CGFloat components[]);
void CGContextSetPatternPhase(CGContextRef c, CGSize phase);
void CGContextSetAlpha(CGContextRef c, CGFloat alpha);
void CGContextSetBlendMode(CGContextRef c, CGBlendMode mode);
void CGContextSetRenderingIntent(CGContextRef c, CGColorRenderingIntent intent);

// Line style.
void CGContextSetLineWidth(CGContextRef c, CGFloat width);
void CGContextSetLineCap(CGContextRef c, CGLineCap cap);
void CGContextSetLineJoin(CGContextRef c, CGLineJoin join);
void CGContextSetMiterLimit(CGContextRef c, CGFloat limit);
// A count of 0 or NULL lengths: solid lines; negative lengths are refused.
void CGContextSetLineDash(CGContextRef c, CGFloat phase, const CGFloat lengths[], size_t count);
void CGContextSetFlatness(CGContextRef c, CGFloat flatness);

// Shadows: the offset is in the context's base space, the blur a radius in device pixels.
void CGContextSetShadow(CGContextRef c, CGSize offset, CGFloat blur);
// A NULL colour turns shadows off.
void CGContextSetShadowWithColor(CGContextRef c, CGSize offset, CGFloat blur, CGColorRef color);

void CGContextSetShouldAntialias(CGContextRef c, bool shouldAntialias);
void CGContextSetAllowsAntialiasing(CGContextRef c, bool allowsAntialiasing);
void CGContextSetShouldSmoothFonts(CGContextRef c, bool shouldSmoothFonts);
void CGContextSetInterpolationQuality(CGContextRef c, CGInterpolationQuality quality);
CGInterpolationQuality CGContextGetInterpolationQuality(CGContextRef c);

// Transparency layers: what is drawn between the two is composited as one with the alpha, blend
// mode, shadow and mask in force at the beginning. `auxiliaryInfo` is ignored.
void CGContextBeginTransparencyLayer(CGContextRef c, CFTypeRef auxiliaryInfo);
void CGContextEndTransparencyLayer(CGContextRef c);

// Draws the image upright, scaled into the rectangle; an image mask paints with the fill colour.
void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image);
void CGContextDrawShading(CGContextRef c, CGShadingRef shading);
// Draws the page's crop box in the page's own space (rotation not applied).
void CGContextDrawPDFPage(CGContextRef c, CGPDFPageRef page);

// Text: the bytes are UTF-8 (invalid sequences show as replacement characters).
void CGContextSetFont(CGContextRef c, CGFontRef font);
void CGContextSetFontSize(CGContextRef c, CGFloat size);
void CGContextSetTextMatrix(CGContextRef c, CGAffineTransform transform);
CGAffineTransform CGContextGetTextMatrix(CGContextRef c);
void CGContextSetTextPosition(CGContextRef c, CGFloat x, CGFloat y);
CGPoint CGContextGetTextPosition(CGContextRef c);
void CGContextShowText(CGContextRef c, const char* bytes, size_t length);

CF_EXTERN_C_END

#ifdef __cplusplus
namespace cg {

// A context (+1) drawing on `target`'s surface (it references `target`) over a height of `height`
// points, with its origin at the bottom left of `target`'s user space: the one live context made so
// over `target` and its present space, or a new one. `target`'s own state is never changed.
CGContextRef contextOn(cairo_t* target, double height);

}  // namespace cg
#endif

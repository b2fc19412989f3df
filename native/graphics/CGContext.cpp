/*
 * Turns calls on a wrapped drawing context into Core Graphics calls, converting the arguments on
 * the way. Path members build up the context's current path; clipping to it or painting it then
 * uses it up, so it has to be built before such a call and again for the next. Transformation,
 * colour, line, shadow and text settings stay inside the platform context, where later drawing
 * picks them up; the wrapper keeps no copy. Vectors are first turned into blocks the platform can
 * read, and wrapper arguments into their raw references.
 */
#include "native/graphics/CGContext.h"

#include "native/graphics/CGColor.h"
#include "native/graphics/CGFont.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CGPDFPage.h"
#include "native/graphics/CGPath.h"
#include "native/graphics/CGPattern.h"
#include "native/graphics/CGShading.h"
#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <bit>

namespace CoreGraphics {

namespace {

// Maps 0 to 255 onto 0.0 to 1.0: 51 gives 0.2 and 255 gives 1.0. The divisor must be a double,
// since integer division would turn each value below 255 into 0.
double component(std::uint8_t value) { return value / 255.0; }

// A stencil pattern reads four components, a coloured one one: a block of at least four, so the
// platform never reads past the caller's values (missing ones are 0).
std::vector<double> patternComponents(std::vector<double> components) {
  // {0.5} becomes {0.5, 0, 0, 0}, while five values stay five. The parameter is a by-value copy,
  // so the caller's vector is left as it was.
  if (components.size() < 4) components.resize(4, 0.0);
  return components;
}

}  // namespace

// ClassID() is passed as a value because a virtual Event_ClassID() call from the base constructor
// would not yet reach this class's override.
CGContext::CGContext(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CGContext::ClassID() {
  static const std::uint64_t id = CGContextGetTypeID();
  return id;
}

void CGContext::AddArc(double x, double y, double radius, double startAngle, double endAngle,
                       std::int64_t clockwise) {
  if (IsNULL()) return;
  // The angles are in radians; clockwise is narrowed to the int that the platform call takes.
  CARBON(CGContextAddArc)(context(), x, y, radius, startAngle, endAngle, static_cast<int>(clockwise));
}

void CGContext::AddArcToPoint(double x1, double y1, double x2, double y2, double radius) {
  if (!IsNULL()) CARBON(CGContextAddArcToPoint)(context(), x1, y1, x2, y2, radius);
}

void CGContext::AddCurveToPoint(double cp1x, double cp1y, double cp2x, double cp2y, double x, double y) {
  if (!IsNULL()) CARBON(CGContextAddCurveToPoint)(context(), cp1x, cp1y, cp2x, cp2y, x, y);
}

void CGContext::AddEllipseInRect(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextAddEllipseInRect)(context(), rect);
}

void CGContext::AddLines(const std::vector<CGPoint>& points) {
  if (IsNULL() || points.empty()) return;
  auto add = CARBON(CGContextAddLines);
  // Data() is taken inside the call itself, so the temporary that CArray returns lives until the
  // platform has finished reading the points.
  add(context(), reinterpret_cast<const CGPoint*>(CArray(points)->Data()), points.size());
}

void CGContext::AddLineToPoint(double x, double y) {
  if (!IsNULL()) CARBON(CGContextAddLineToPoint)(context(), x, y);
}

void CGContext::AddPath(const std::shared_ptr<CGPath>& path) {
  if (!IsNULL() && !IsNil(path)) CARBON(CGContextAddPath)(context(), ReferenceOf<::CGPathRef>(path));
}

void CGContext::AddQuadCurveToPoint(double cpx, double cpy, double x, double y) {
  if (!IsNULL()) CARBON(CGContextAddQuadCurveToPoint)(context(), cpx, cpy, x, y);
}

void CGContext::AddRect(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextAddRect)(context(), rect);
}

void CGContext::AddRects(const std::vector<CGRect>& rects) {
  if (IsNULL() || rects.empty()) return;
  auto add = CARBON(CGContextAddRects);
  add(context(), reinterpret_cast<const CGRect*>(CArray(rects)->Data()), rects.size());
}

void CGContext::BeginPath() {
  if (!IsNULL()) CARBON(CGContextBeginPath)(context());
}

void CGContext::MoveToPoint(double x, double y) {
  if (!IsNULL()) CARBON(CGContextMoveToPoint)(context(), x, y);
}

void CGContext::ClosePath() {
  if (!IsNULL()) CARBON(CGContextClosePath)(context());
}

// An empty context answers false, so false alone does not prove that there is a path to paint.
bool CGContext::IsPathEmpty() const { return !IsNULL() && CARBON(CGContextIsPathEmpty)(context()); }

CGRect CGContext::PathBoundingBox() const {
  // Without a context the answer is the null rectangle, which is not the same as a zero-sized one
  // at the origin.
  return IsNULL() ? CGRectNull() : CARBON(CGContextGetPathBoundingBox)(context());
}

bool CGContext::PathContainsPoint(CGPoint point, CGPathDrawingMode mode) const {
  return !IsNULL() && CARBON(CGContextPathContainsPoint)(context(), point, static_cast<::CGPathDrawingMode>(mode));
}

CGPoint CGContext::PathCurrentPoint() const {
  return IsNULL() ? CGPointMake(0, 0) : CARBON(CGContextGetPathCurrentPoint)(context());
}

void CGContext::ReplacePathWithStrokedPath() {
  if (!IsNULL()) CARBON(CGContextReplacePathWithStrokedPath)(context());
}

void CGContext::Clip() {
  // Clipping intersects with the clip already set and cannot widen it again. To get the larger
  // area back, call SaveGState() before and RestoreGState() after.
  if (!IsNULL()) CARBON(CGContextClip)(context());
}

void CGContext::EOClip() {
  if (!IsNULL()) CARBON(CGContextEOClip)(context());
}

CGRect CGContext::ClipBoundingBox() const {
  return IsNULL() ? CGRectNull() : CARBON(CGContextGetClipBoundingBox)(context());
}

void CGContext::ClipToMask(CGRect rect, const std::shared_ptr<CGImage>& mask) {
  if (!IsNULL() && !IsNil(mask)) CARBON(CGContextClipToMask)(context(), rect, ReferenceOf<::CGImageRef>(mask));
}

void CGContext::ClipToRect(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextClipToRect)(context(), rect);
}

void CGContext::ClipToRects(const std::vector<CGRect>& rects) {
  if (IsNULL() || rects.empty()) return;
  auto clip = CARBON(CGContextClipToRects);
  clip(context(), reinterpret_cast<const CGRect*>(CArray(rects)->Data()), rects.size());
}

// This and the three CTM members below multiply onto the current matrix instead of replacing it,
// so their order matters: translating by (10, 0) and then scaling by 2 takes the user point (1, 0)
// to x = 12, while scaling first takes it to 22.
void CGContext::ConcatCTM(CGAffineTransform transform) {
  if (!IsNULL()) CARBON(CGContextConcatCTM)(context(), transform);
}

Cocoa::NSRect CGContext::ConvertToDeviceSpace(Cocoa::NSRect rect) const {
  if (IsNULL()) return {};
  // The two rectangle types are distinct, so bit_cast copies the bytes across; it stops compiling
  // if their sizes ever differ, which a pointer cast would not notice.
  return std::bit_cast<Cocoa::NSRect>(CARBON(CGContextConvertRectToDeviceSpace)(context(), std::bit_cast<CGRect>(rect)));
}

Cocoa::NSRect CGContext::ConvertToUserSpace(Cocoa::NSRect rect) const {
  if (IsNULL()) return {};
  return std::bit_cast<Cocoa::NSRect>(CARBON(CGContextConvertRectToUserSpace)(context(), std::bit_cast<CGRect>(rect)));
}

CGAffineTransform CGContext::CTM() const {
  return IsNULL() ? CGAffineTransformIdentity() : CARBON(CGContextGetCTM)(context());
}

void CGContext::RotateCTM(double angle) {
  if (!IsNULL()) CARBON(CGContextRotateCTM)(context(), angle);
}

void CGContext::ScaleCTM(double sx, double sy) {
  if (!IsNULL()) CARBON(CGContextScaleCTM)(context(), sx, sy);
}

void CGContext::TranslateCTM(double tx, double ty) {
  if (!IsNULL()) CARBON(CGContextTranslateCTM)(context(), tx, ty);
}

// Pushes the graphics state on the context's stack, so each call needs a matching RestoreGState().
// The current path is not part of that state and is not brought back.
void CGContext::SaveGState() {
  if (!IsNULL()) CARBON(CGContextSaveGState)(context());
}

void CGContext::RestoreGState() {
  if (!IsNULL()) CARBON(CGContextRestoreGState)(context());
}

void CGContext::Flush() {
  if (!IsNULL()) CARBON(CGContextFlush)(context());
}

void CGContext::BeginTransparencyLayer() {
  // nullptr means no dictionary of extra layer options. Drawing up to EndTransparencyLayer() is
  // composited as one group, so the two calls must be paired.
  if (!IsNULL()) CARBON(CGContextBeginTransparencyLayer)(context(), nullptr);
}

void CGContext::EndTransparencyLayer() {
  if (!IsNULL()) CARBON(CGContextEndTransparencyLayer)(context());
}

void CGContext::Clear(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextClearRect)(context(), rect);
}

void CGContext::DrawImage(const std::shared_ptr<CGImage>& image, CGRect rect) {
  // The image pointer is tested but the context is not, so an empty context's null reference goes
  // on to the platform.
  if (image != nullptr) CARBON(CGContextDrawImage)(context(), rect, ReferenceOf<::CGImageRef>(image));
}

void CGContext::DrawPath(CGPathDrawingMode mode) {
  if (!IsNULL()) CARBON(CGContextDrawPath)(context(), static_cast<::CGPathDrawingMode>(mode));
}

void CGContext::DrawPDFPage(const std::shared_ptr<CGPDFPage>& page) {
  if (!IsNULL() && !IsNil(page)) CARBON(CGContextDrawPDFPage)(context(), ReferenceOf<::CGPDFPageRef>(page));
}

void CGContext::DrawShading(const std::shared_ptr<CGShading>& shading) {
  if (!IsNULL() && !IsNil(shading)) CARBON(CGContextDrawShading)(context(), ReferenceOf<::CGShadingRef>(shading));
}

void CGContext::EOFillPath() {
  // Uses the even-odd rule: a point enclosed by two nested outlines of the same direction is left
  // unpainted here, while FillPath() with its winding rule paints it.
  if (!IsNULL()) CARBON(CGContextEOFillPath)(context());
}

void CGContext::FillEllipseInRect(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextFillEllipseInRect)(context(), rect);
}

void CGContext::FillPath() {
  if (!IsNULL()) CARBON(CGContextFillPath)(context());
}

void CGContext::FillRect(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextFillRect)(context(), rect);
}

void CGContext::FillRects(const std::vector<CGRect>& rects) {
  if (IsNULL()) return;
  auto fill = CARBON(CGContextFillRects);
  fill(context(), reinterpret_cast<const CGRect*>(CArray(rects)->Data()), rects.size());
}

void CGContext::StrokeEllipseInRect(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextStrokeEllipseInRect)(context(), rect);
}

void CGContext::StrokeLineSegments(const std::vector<CGPoint>& points) {
  if (IsNULL()) return;
  auto stroke = CARBON(CGContextStrokeLineSegments);
  stroke(context(), reinterpret_cast<const CGPoint*>(CArray(points)->Data()), points.size());
}

void CGContext::StrokePath() {
  if (!IsNULL()) CARBON(CGContextStrokePath)(context());
}

void CGContext::StrokeRect(CGRect rect) {
  if (!IsNULL()) CARBON(CGContextStrokeRect)(context(), rect);
}

void CGContext::StrokeRect(CGRect rect, double width) {
  // The comparison also turns away a NaN width. The width applies to this call, so the context's
  // line width need not be set first.
  if (!IsNULL() && width > 0) CARBON(CGContextStrokeRectWithWidth)(context(), rect, width);
}

void CGContext::SetAlpha(double alpha) {
  if (!IsNULL()) CARBON(CGContextSetAlpha)(context(), alpha);
}

void CGContext::SetBlendMode(CGBlendMode mode) {
  CARBON(CGContextSetBlendMode)(context(), static_cast<::CGBlendMode>(mode));
}

void CGContext::SetFillColor(const std::shared_ptr<CGColor>& color) {
  if (!IsNULL() && !IsNil(color)) CARBON(CGContextSetFillColorWithColor)(context(), ReferenceOf<::CGColorRef>(color));
}

void CGContext::SetFillColor(Color c, double alpha) {
  // Only the colour bytes are scaled: red 255, green 51 and blue 0 become 1.0, 0.2 and 0.0. The
  // alpha must already be on the 0.0 to 1.0 scale.
  CARBON(CGContextSetRGBFillColor)(context(), component(c.Red), component(c.Green), component(c.Blue), alpha);
}

void CGContext::SetFillPattern(const std::shared_ptr<CGPattern>& pattern, const std::vector<double>& components) {
  // This return comes before the pattern test, so a Nil pattern with no components is ignored and
  // does not throw.
  if (components.empty()) return;
  // Held in a local so that the padded values outlive the platform call below.
  auto block = CFloatArray(patternComponents(components));
  auto set = CARBON(CGContextSetFillPattern);
  if (pattern == nullptr) throw NilObjectException("CGContext.SetFillPattern: the pattern is Nil.");
  set(context(), ReferenceOf<::CGPatternRef>(pattern), reinterpret_cast<const CGFloat*>(block->Data()));
}

void CGContext::SetPatternPhase(CGSize phase) { CARBON(CGContextSetPatternPhase)(context(), phase); }

void CGContext::SetRenderingIntent(CGColorRenderingIntent intent) {
  CARBON(CGContextSetRenderingIntent)(context(), static_cast<::CGColorRenderingIntent>(intent));
}

void CGContext::SetStrokeColor(const std::shared_ptr<CGColor>& color) {
  if (!IsNULL() && !IsNil(color))
    CARBON(CGContextSetStrokeColorWithColor)(context(), ReferenceOf<::CGColorRef>(color));
}

void CGContext::SetStrokeColor(Color c, double alpha) {
  CARBON(CGContextSetRGBStrokeColor)(context(), component(c.Red), component(c.Green), component(c.Blue), alpha);
}

void CGContext::SetStrokePattern(const std::shared_ptr<CGPattern>& pattern, const std::vector<double>& components) {
  // Keeps the same order of tests as SetFillPattern(), so fill and stroke treat a Nil pattern
  // alike.
  if (components.empty()) return;
  auto block = CFloatArray(patternComponents(components));
  auto set = CARBON(CGContextSetStrokePattern);
  if (pattern == nullptr) throw NilObjectException("CGContext.SetStrokePattern: the pattern is Nil.");
  set(context(), ReferenceOf<::CGPatternRef>(pattern), reinterpret_cast<const CGFloat*>(block->Data()));
}

void CGContext::SetFlatness(double flatness) {
  if (!IsNULL()) CARBON(CGContextSetFlatness)(context(), flatness);
}

void CGContext::SetLineCap(CGLineCap cap) { CARBON(CGContextSetLineCap)(context(), static_cast<::CGLineCap>(cap)); }

void CGContext::SetLineDash(double phase, const std::vector<double>& lengths, std::uint32_t count) {
  // The count passed below is the smaller of the two: with lengths {3, 2} and a count of 5 it is
  // 2, so the platform does not read past the block, and with a count of 1 only the 3 is used.
  // Empty lengths make it 0, which gives a solid line.
  auto block = CFloatArray(lengths);
  auto set = CARBON(CGContextSetLineDash);
  set(context(), phase, block == nullptr ? nullptr : reinterpret_cast<const CGFloat*>(block->Data()),
      std::min<std::size_t>(count, lengths.size()));
}

void CGContext::SetLineJoin(CGLineJoin join) {
  CARBON(CGContextSetLineJoin)(context(), static_cast<::CGLineJoin>(join));
}

void CGContext::SetLineWidth(double width) { CARBON(CGContextSetLineWidth)(context(), width); }

void CGContext::SetMiterLimit(double limit) { CARBON(CGContextSetMiterLimit)(context(), limit); }

void CGContext::SetShadow(CGSize offset, double blur) {
  if (!IsNULL()) CARBON(CGContextSetShadow)(context(), offset, blur);
}

void CGContext::SetShadow(CGSize offset, double blur, const std::shared_ptr<CGColor>& color) {
  if (IsNULL()) return;
  // A Nil colour is passed on as null instead of skipping the call, unlike SetFillColor(), where
  // Nil leaves the current colour in place.
  CARBON(CGContextSetShadowWithColor)(context(), offset, blur, IsNil(color) ? nullptr : ReferenceOf<::CGColorRef>(color));
}

void CGContext::SetSAllowsAntialiasing(bool allow) { CARBON(CGContextSetAllowsAntialiasing)(context(), allow); }

void CGContext::SetShouldAntialias(bool should) { CARBON(CGContextSetShouldAntialias)(context(), should); }

void CGContext::SetShouldSmoothFonts(bool should) { CARBON(CGContextSetShouldSmoothFonts)(context(), should); }

CGInterpolationQuality CGContext::InterpolationQuality() const {
  return CARBON(CGContextGetInterpolationQuality)(context());
}

void CGContext::InterpolationQuality(CGInterpolationQuality value) {
  CARBON(CGContextSetInterpolationQuality)(context(), static_cast<::CGInterpolationQuality>(value));
}

void CGContext::SetFont(const std::shared_ptr<CGFont>& font) {
  // Nil keeps the font that the context has now.
  if (font != nullptr) CARBON(CGContextSetFont)(context(), ReferenceOf<::CGFontRef>(font));
}

void CGContext::SetFontSize(double size) { CARBON(CGContextSetFontSize)(context(), size); }

void CGContext::SetTextMatrix(CGAffineTransform transform) { CGContextSetTextMatrix(context(), transform); }

void CGContext::SetTextPosition(double x, double y) { CGContextSetTextPosition(context(), x, y); }

void CGContext::ShowText(const std::string& text) {
  // The length is in bytes, not characters: a single "é" in UTF-8 counts as 2. Font, size and
  // position must be set beforehand, as the call takes nothing but the text.
  CARBON(CGContextShowText)(context(), text.c_str(), text.size());
}

}  // namespace CoreGraphics

// A Core Graphics drawing context. Each member is one Core Graphics call, looked up by name in
// "Carbon.framework". Guarded members do nothing on an empty context (and answer their nil result);
// the others pass its null reference on.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/core/NSRect.h"
#include "native/graphics/CoreGraphics.h"
#include "platform/cg/CGContext.h"
#include "platform/framework/runtime/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CoreGraphics {

class CGColor;
class CGFont;
class CGImage;
class CGPath;
class CGPattern;
class CGPDFPage;
class CGShading;

// The platform's values, unchanged.
using CGPathDrawingMode = std::int64_t;
using CGBlendMode = std::int64_t;
using CGLineCap = std::int64_t;
using CGLineJoin = std::int64_t;
using CGColorRenderingIntent = std::int64_t;
using CGInterpolationQuality = std::int64_t;

class CGContext : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no drawing context.
  CGContext(CFTypeRef reference, bool hasOwnership);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // The current path.
  void AddArc(double x, double y, double radius, double startAngle, double endAngle, std::int64_t clockwise);
  void AddArcToPoint(double x1, double y1, double x2, double y2, double radius);
  void AddCurveToPoint(double cp1x, double cp1y, double cp2x, double cp2y, double x, double y);
  void AddEllipseInRect(CGRect rect);
  // An empty array adds nothing.
  void AddLines(const std::vector<CGPoint>& points);
  void AddLineToPoint(double x, double y);
  void AddPath(const std::shared_ptr<CGPath>& path);
  void AddQuadCurveToPoint(double cpx, double cpy, double x, double y);
  void AddRect(CGRect rect);
  void AddRects(const std::vector<CGRect>& rects);
  void BeginPath();
  void MoveToPoint(double x, double y);
  void ClosePath();
  bool IsPathEmpty() const;
  CGRect PathBoundingBox() const;
  bool PathContainsPoint(CGPoint point, CGPathDrawingMode mode) const;
  CGPoint PathCurrentPoint() const;
  void ReplacePathWithStrokedPath();

  // Clipping.
  void Clip();
  void EOClip();
  CGRect ClipBoundingBox() const;
  void ClipToMask(CGRect rect, const std::shared_ptr<CGImage>& mask);
  void ClipToRect(CGRect rect);
  void ClipToRects(const std::vector<CGRect>& rects);

  // The current transformation and the graphics state.
  void ConcatCTM(CGAffineTransform transform);
  Cocoa::NSRect ConvertToDeviceSpace(Cocoa::NSRect rect) const;
  Cocoa::NSRect ConvertToUserSpace(Cocoa::NSRect rect) const;
  CGAffineTransform CTM() const;
  void RotateCTM(double angle);
  void ScaleCTM(double sx, double sy);
  void TranslateCTM(double tx, double ty);
  void SaveGState();
  void RestoreGState();
  void Flush();

  // Painting.
  void BeginTransparencyLayer();
  void EndTransparencyLayer();
  void Clear(CGRect rect);
  // A Nil image draws nothing.
  void DrawImage(const std::shared_ptr<CGImage>& image, CGRect rect);
  void DrawPath(CGPathDrawingMode mode);
  void DrawPDFPage(const std::shared_ptr<CGPDFPage>& page);
  void DrawShading(const std::shared_ptr<CGShading>& shading);
  void EOFillPath();
  void FillEllipseInRect(CGRect rect);
  void FillPath();
  void FillRect(CGRect rect);
  // Called for an empty array too.
  void FillRects(const std::vector<CGRect>& rects);
  void StrokeEllipseInRect(CGRect rect);
  // Pairs of points, one segment each; called for an empty array too.
  void StrokeLineSegments(const std::vector<CGPoint>& points);
  void StrokePath();
  void StrokeRect(CGRect rect);
  // A width of 0 or less strokes nothing.
  void StrokeRect(CGRect rect, double width);

  // Colours, patterns and compositing.
  void SetAlpha(double alpha);
  void SetBlendMode(CGBlendMode mode);
  void SetFillColor(const std::shared_ptr<CGColor>& color);
  // The colour's red, green and blue over 255; its top byte is not used; alpha as given.
  void SetFillColor(Color c, double alpha);
  // No components: nothing. NilObjectException for a Nil pattern.
  void SetFillPattern(const std::shared_ptr<CGPattern>& pattern, const std::vector<double>& components);
  void SetPatternPhase(CGSize phase);
  void SetRenderingIntent(CGColorRenderingIntent intent);
  void SetStrokeColor(const std::shared_ptr<CGColor>& color);
  void SetStrokeColor(Color c, double alpha);
  void SetStrokePattern(const std::shared_ptr<CGPattern>& pattern, const std::vector<double>& components);

  // Line style.
  void SetFlatness(double flatness);
  void SetLineCap(CGLineCap cap);
  // At most `count` lengths, and never more than the array holds.
  void SetLineDash(double phase, const std::vector<double>& lengths, std::uint32_t count);
  void SetLineJoin(CGLineJoin join);
  void SetLineWidth(double width);
  void SetMiterLimit(double limit);

  // Shadows, antialiasing, interpolation.
  void SetShadow(CGSize offset, double blur);
  // A Nil colour turns the shadow off.
  void SetShadow(CGSize offset, double blur, const std::shared_ptr<CGColor>& color);
  void SetSAllowsAntialiasing(bool allow);
  void SetShouldAntialias(bool should);
  void SetShouldSmoothFonts(bool should);
  CGInterpolationQuality InterpolationQuality() const;
  void InterpolationQuality(CGInterpolationQuality value);

  // Text: the bytes are read as UTF-8.
  void SetFont(const std::shared_ptr<CGFont>& font);
  void SetFontSize(double size);
  void SetTextMatrix(CGAffineTransform transform);
  void SetTextPosition(double x, double y);
  void ShowText(const std::string& text);

 protected:
  CGContext() = default;
  ::CGContextRef context() const { return static_cast<::CGContextRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreGraphics

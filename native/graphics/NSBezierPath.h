// A native vector path of lines and curves, and the platform's process-wide line defaults.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRect.h"

#include <cstdint>
#include <memory>

namespace Cocoa {

class NSBezierPath : public NSObject {
 public:
  // The platform's line cap and join styles, their numbers unchanged.
  enum class LineCapStyle : std::int64_t { Butt = 0, Round = 1, Square = 2 };
  enum class LineJoinStyle : std::int64_t { Miter = 0, Round = 1, Bevel = 2 };

  using NSObject::NSObject;
  // A new empty path.
  NSBezierPath();

  // Never nullptr: a wrapper of nil when the platform makes no path.
  static std::shared_ptr<NSBezierPath> CreateOval(NSRect rect);
  static std::shared_ptr<NSBezierPath> CreateRect(NSRect rect);
  static std::shared_ptr<NSBezierPath> CreateRoundedRect(NSRect rect, double xRadius, double yRadius);

  // Intersects the current clipping region with the path (nothing without a current context).
  void AddClip();
  void MoveToPoint(NSPoint point);

  // Drawing in the current graphics context; without one nothing is drawn.
  static void ClipRect(NSRect rect);
  static void FillRect(NSRect rect);
  static void StrokeRect(NSRect rect);
  static void StrokeLine(NSPoint start, NSPoint end);

  // The current context's line settings; without a current context they read 0 and are not set.
  static double DefaultFlatness();
  static void DefaultFlatness(double value);
  static LineCapStyle DefaultLineCapStyle();
  static void DefaultLineCapStyle(LineCapStyle value);
  static LineJoinStyle DefaultLineJoinStyle();
  static void DefaultLineJoinStyle(LineJoinStyle value);
  static double DefaultLineWidth();
  static void DefaultLineWidth(double value);
  static double DefaultMiterLimit();
  static void DefaultMiterLimit(double value);

 private:
  // Looked up by name on every call.
  static Class ClassRef();
  // A new wrapper, retaining, also of nil.
  static std::shared_ptr<NSBezierPath> Create(::id path);
};

}  // namespace Cocoa

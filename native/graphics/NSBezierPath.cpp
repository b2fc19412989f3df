/*
 * Builds native paths and forwards drawing calls and line defaults to the path class. Messages
 * that touch the drawing state take their receiver from whileDrawing, so without a current context
 * they go to nil: setters and drawing calls do nothing, getters answer 0. Building a path needs no
 * context, so the constructors and MoveToPoint send directly. The factory methods share Create,
 * which makes a wrapper even of nil.
 */
#include "native/graphics/NSBezierPath.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/graphics/DrawingFocus.h"

namespace Cocoa {

Class NSBezierPath::ClassRef() { return NSClassFromString("NSBezierPath"); }

std::shared_ptr<NSBezierPath> NSBezierPath::Create(::id path) { return wrapAlways<NSBezierPath>(path); }

// `bezierPath` answers an object the caller does not own, hence false; an init result would need
// true.
NSBezierPath::NSBezierPath() : NSObject(objc::send<::id, "bezierPath">(ClassRef()), false) {}

std::shared_ptr<NSBezierPath> NSBezierPath::CreateOval(NSRect rect) {
  return Create(objc::send<::id, "bezierPathWithOvalInRect:">(ClassRef(), rect));
}
std::shared_ptr<NSBezierPath> NSBezierPath::CreateRect(NSRect rect) {
  return Create(objc::send<::id, "bezierPathWithRect:">(ClassRef(), rect));
}
std::shared_ptr<NSBezierPath> NSBezierPath::CreateRoundedRect(NSRect rect, double xRadius, double yRadius) {
  return Create(objc::send<::id, "bezierPathWithRoundedRect:xRadius:yRadius:">(ClassRef(), rect, xRadius, yRadius));
}

// The instance is the receiver here, as its own outline becomes the clip; the rectangle and line
// calls below need no path and go to the class.
void NSBezierPath::AddClip() { objc::send<void, "addClip">(whileDrawing(Id())); }
void NSBezierPath::MoveToPoint(NSPoint point) { objc::send<void, "moveToPoint:">(Id(), point); }

void NSBezierPath::ClipRect(NSRect rect) { objc::send<void, "clipRect:">(whileDrawing(ClassRef()), rect); }
void NSBezierPath::FillRect(NSRect rect) { objc::send<void, "fillRect:">(whileDrawing(ClassRef()), rect); }
void NSBezierPath::StrokeRect(NSRect rect) { objc::send<void, "strokeRect:">(whileDrawing(ClassRef()), rect); }
void NSBezierPath::StrokeLine(NSPoint start, NSPoint end) {
  objc::send<void, "strokeLineFromPoint:toPoint:">(whileDrawing(ClassRef()), start, end);
}

// The styles are 4-byte enumerations on this platform.
double NSBezierPath::DefaultFlatness() { return objc::send<double, "defaultFlatness">(whileDrawing(ClassRef())); }
void NSBezierPath::DefaultFlatness(double value) { objc::send<void, "setDefaultFlatness:">(whileDrawing(ClassRef()), value); }
// The C++ enumeration is 8 bytes wide and the native answer 4, so it is received as NativeEnum and
// then widened; receiving 8 bytes directly could pick up undefined upper bits. Without a context
// the 0 reads as Butt.
NSBezierPath::LineCapStyle NSBezierPath::DefaultLineCapStyle() {
  return static_cast<LineCapStyle>(objc::send<objc::NativeEnum, "defaultLineCapStyle">(whileDrawing(ClassRef())));
}
void NSBezierPath::DefaultLineCapStyle(LineCapStyle value) {
  objc::send<void, "setDefaultLineCapStyle:">(whileDrawing(ClassRef()), static_cast<objc::NativeEnum>(value));
}
// Received at the native width like the cap style; without a context the 0 reads as Miter.
NSBezierPath::LineJoinStyle NSBezierPath::DefaultLineJoinStyle() {
  return static_cast<LineJoinStyle>(objc::send<objc::NativeEnum, "defaultLineJoinStyle">(whileDrawing(ClassRef())));
}
void NSBezierPath::DefaultLineJoinStyle(LineJoinStyle value) {
  objc::send<void, "setDefaultLineJoinStyle:">(whileDrawing(ClassRef()), static_cast<objc::NativeEnum>(value));
}
double NSBezierPath::DefaultLineWidth() { return objc::send<double, "defaultLineWidth">(whileDrawing(ClassRef())); }
void NSBezierPath::DefaultLineWidth(double value) { objc::send<void, "setDefaultLineWidth:">(whileDrawing(ClassRef()), value); }
double NSBezierPath::DefaultMiterLimit() { return objc::send<double, "defaultMiterLimit">(whileDrawing(ClassRef())); }
void NSBezierPath::DefaultMiterLimit(double value) { objc::send<void, "setDefaultMiterLimit:">(whileDrawing(ClassRef()), value); }

}  // namespace Cocoa

/*
 * Forwards matrix operations to a native transform object and converts its six coefficients to and
 * from raw bytes. The operations change the native object in place, so their order matters: each
 * one works on the matrix the previous one left. Matrix() fetches a copy of the coefficients, and
 * changes to that copy take effect only when it is passed back through the setter. Concat and Set
 * go through whileDrawing, because they act on the current graphics context and not on the
 * transform alone.
 */
#include "native/graphics/NSAffineTransform.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/graphics/DrawingFocus.h"
#include "native/graphics/NSBezierPath.h"
#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace Cocoa {

namespace {

constexpr std::size_t kMatrixBytes = sizeof(NSAffineTransform::TransformMatrix);

::id newTransform() { return objc::send<::id, "transform">(NSClassFromString("NSAffineTransform")); }

}  // namespace

// Each coefficient is reversed on its own, so the fields keep their places: 1.0, stored as 00 00
// 00 00 00 00 F0 3F, becomes 3F F0 00 00 00 00 00 00. A second call restores the matrix.
void NSAffineTransform::TransformMatrix::EndianSwap() {
  for (double* field : {&m11, &m12, &m21, &m22, &tX, &tY}) {
    auto* bytes = reinterpret_cast<unsigned char*>(field);
    std::reverse(bytes, bytes + sizeof(double));
  }
}

std::string NSAffineTransform::TransformMatrix::StringValue(bool littleEndian) const {
  // The swap runs on a copy, so the matrix itself stays in native order and usable for arithmetic.
  TransformMatrix copy = *this;
  if (!littleEndian) copy.EndianSwap();
  return std::string(reinterpret_cast<const char*>(&copy), kMatrixBytes);
}

void NSAffineTransform::TransformMatrix::StringValue(bool littleEndian, const std::string& bytes) {
  // The length is checked before anything is written, so a matrix keeps its old values when this
  // throws.
  if (bytes.size() != kMatrixBytes)
    throw InvalidArgumentException("A transform matrix takes 48 bytes, not " + std::to_string(bytes.size()) + ".");
  std::memcpy(static_cast<void*>(this), bytes.data(), kMatrixBytes);
  if (!littleEndian) EndianSwap();
}

// `transform` is a convenience constructor whose result the caller does not own, hence false for
// ownership.
NSAffineTransform::NSAffineTransform() : NSObject(newTransform(), false) {}

std::shared_ptr<NSAffineTransform> NSAffineTransform::Create() { return wrapOrNil<NSAffineTransform>(newTransform()); }

std::shared_ptr<NSAffineTransform> NSAffineTransform::InitWithTransform(const std::shared_ptr<NSAffineTransform>& other) {
  ::id reference = idOf(other);
  // The result is the zero matrix and not the identity: it maps every point to (0, 0).
  if (reference == nullptr) {
    // GNUstep reads the fields of the transform it is given; from nil they read as zeros.
    Matrix(TransformMatrix{});
    return wrapOrNil<NSAffineTransform>(Id());
  }
  return wrapOrNil<NSAffineTransform>(objc::send<::id, "initWithTransform:">(Id(), reference));
}

void NSAffineTransform::Append(const std::shared_ptr<NSAffineTransform>& other) {
  if (::id reference = idOf(other)) objc::send<void, "appendTransform:">(Id(), reference);
}
void NSAffineTransform::Prepend(const std::shared_ptr<NSAffineTransform>& other) {
  if (::id reference = idOf(other)) objc::send<void, "prependTransform:">(Id(), reference);
}
void NSAffineTransform::Invert() { objc::send<void, "invert">(Id()); }
void NSAffineTransform::RotateByDegrees(double angle) { objc::send<void, "rotateByDegrees:">(Id(), angle); }
void NSAffineTransform::RotateByRadians(double angle) { objc::send<void, "rotateByRadians:">(Id(), angle); }
void NSAffineTransform::Scale(double factor) { objc::send<void, "scaleBy:">(Id(), factor); }
void NSAffineTransform::Scale(double x, double y) { objc::send<void, "scaleXBy:yBy:">(Id(), x, y); }
void NSAffineTransform::Translate(double dx, double dy) { objc::send<void, "translateXBy:yBy:">(Id(), dx, dy); }
void NSAffineTransform::Concat() { objc::send<void, "concat">(whileDrawing(Id())); }
void NSAffineTransform::Set() { objc::send<void, "set">(whileDrawing(Id())); }

NSAffineTransform::TransformMatrix NSAffineTransform::Matrix() const {
  return objc::send<TransformMatrix, "transformStruct">(Id());
}
void NSAffineTransform::Matrix(const TransformMatrix& value) { objc::send<void, "setTransformStruct:">(Id(), value); }
NSPoint NSAffineTransform::Transform(NSPoint point) const { return objc::send<NSPoint, "transformPoint:">(Id(), point); }
NSSize NSAffineTransform::Transform(NSSize size) const { return objc::send<NSSize, "transformSize:">(Id(), size); }
std::shared_ptr<NSBezierPath> NSAffineTransform::Transform(const std::shared_ptr<NSBezierPath>& path) const {
  return wrapOrNil<NSBezierPath>(objc::send<::id, "transformBezierPath:">(Id(), idOf(path)));
}

}  // namespace Cocoa

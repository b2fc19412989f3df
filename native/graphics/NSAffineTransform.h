// A native 2-D affine transform. The transform is mutable: every wrapper of one native transform
// sees a change made through any of them.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"
#include "native/core/NSSize.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Cocoa {

class NSBezierPath;

class NSAffineTransform : public NSObject {
 public:
  // The six coefficients as the platform lays them out.
  struct TransformMatrix {
    double m11 = 0;
    double m12 = 0;
    double m21 = 0;
    double m22 = 0;
    double tX = 0;
    double tY = 0;

    // Reverses the byte order of each coefficient in place.
    void EndianSwap();
    // The 48 bytes in the host's order (little-endian here) or, for false, each field swapped.
    std::string StringValue(bool littleEndian) const;
    // Takes 48 bytes in the order `littleEndian` names; InvalidArgumentException for another length.
    void StringValue(bool littleEndian, const std::string& bytes);
  };

  using NSObject::NSObject;
  // A new identity transform.
  NSAffineTransform();
  // A new identity transform; nullptr when the platform makes none.
  static std::shared_ptr<NSAffineTransform> Create();

  // Re-initialises the native transform with the other's matrix (nullptr sends nil) and wraps
  // what the platform answers.
  std::shared_ptr<NSAffineTransform> InitWithTransform(const std::shared_ptr<NSAffineTransform>& other);
  // Nothing is sent for nullptr or an empty wrapper.
  void Append(const std::shared_ptr<NSAffineTransform>& other);
  void Prepend(const std::shared_ptr<NSAffineTransform>& other);
  void Invert();
  void RotateByDegrees(double angle);
  void RotateByRadians(double angle);
  void Scale(double factor);
  void Scale(double x, double y);
  void Translate(double dx, double dy);
  // Applies the transform to the current graphics context, or makes it the context's transform;
  // nothing without a current context.
  void Concat();
  void Set();

  TransformMatrix Matrix() const;
  void Matrix(const TransformMatrix& value);
  NSPoint Transform(NSPoint point) const;
  NSSize Transform(NSSize size) const;
  // A new path; nullptr when the platform answers none. nullptr sends nil.
  std::shared_ptr<NSBezierPath> Transform(const std::shared_ptr<NSBezierPath>& path) const;
};
static_assert(sizeof(NSAffineTransform::TransformMatrix) == 48 && offsetof(NSAffineTransform::TransformMatrix, tY) == 40);

}  // namespace Cocoa

// A Core Graphics path (immutable): its queries and copies. Members of an empty path answer their
// nil result without calling the platform.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/graphics/CoreGraphics.h"

#include <cstdint>
#include <memory>

namespace CoreGraphics {

class CGPath : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no path.
  CGPath(CFTypeRef reference, bool hasOwnership);
  // A copy; Nil leaves the wrapper empty.
  explicit CGPath(const std::shared_ptr<CGPath>& path);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // CGRectNull for an empty path.
  CGRect BoundingBox() const;
  bool ContainsPoint(CGPoint point, bool evenOdd) const;
  bool ContainsPoint(CGPoint point, CGAffineTransform transform, bool evenOdd) const;
  CGPoint CurrentPoint() const;
  // Two Nil or empty paths are equal.
  bool Equals(const std::shared_ptr<CGPath>& other) const;
  // True, and the rectangle in `rect`, for a path that is one rectangle.
  bool IsRect(CGRect& rect) const;
  // False for an empty wrapper.
  bool IsEmpty() const;

 private:
  ::CGPathRef path() const { return static_cast<::CGPathRef>(Handle()); }
};

}  // namespace CoreGraphics

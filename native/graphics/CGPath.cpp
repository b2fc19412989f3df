/*
 * Forwards queries on a path to the platform, testing for an empty wrapper before each call.
 */
#include "native/graphics/CGPath.h"

#include "platform/cg/CGPath.h"

namespace CoreGraphics {

CGPath::CGPath(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CGPath::CGPath(const std::shared_ptr<CGPath>& path)
    : CFType(path == nullptr ? nullptr : CARBON(CGPathCreateCopy)(path->path()), true, ClassID()) {}

std::uint64_t CGPath::ClassID() {
  static const std::uint64_t id = CGPathGetTypeID();
  return id;
}

CGRect CGPath::BoundingBox() const { return IsNULL() ? CGRectNull() : CARBON(CGPathGetBoundingBox)(path()); }

bool CGPath::ContainsPoint(CGPoint point, bool evenOdd) const {
  // A null transform tests the point as given. With two nested squares drawn in the same
  // direction, the centre is inside under the winding rule but outside when evenOdd is true.
  return !IsNULL() && CARBON(CGPathContainsPoint)(path(), nullptr, point, evenOdd);
}

bool CGPath::ContainsPoint(CGPoint point, CGAffineTransform transform, bool evenOdd) const {
  // The transform is applied to the point before the test, not to the path.
  return !IsNULL() && CARBON(CGPathContainsPoint)(path(), &transform, point, evenOdd);
}

CGPoint CGPath::CurrentPoint() const {
  return IsNULL() ? CGPointMake(0, 0) : CARBON(CGPathGetCurrentPoint)(path());
}

bool CGPath::Equals(const std::shared_ptr<CGPath>& other) const {
  if (IsNULL()) return IsNil(other);
  if (IsNil(other)) return false;
  // Both handles are non-null by now, so the platform compares two real paths.
  return CARBON(CGPathEqualToPath)(path(), other->path());
}

// For an empty wrapper, rect keeps its earlier value.
bool CGPath::IsRect(CGRect& rect) const { return !IsNULL() && CARBON(CGPathIsRect)(path(), &rect); }

bool CGPath::IsEmpty() const { return !IsNULL() && CARBON(CGPathIsEmpty)(path()); }

}  // namespace CoreGraphics

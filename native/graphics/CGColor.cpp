/*
 * Builds colours as copies, as copies with another alpha, or from a colour space and its values,
 * and reads their parts back through the platform. Each constructor hands a raw reference to
 * CFType along with ClassID(); the three that create a colour also pass true, as the new reference
 * is theirs. Readers go through color(), which casts the stored handle back to the platform's
 * type.
 */
#include "native/graphics/CGColor.h"

#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGPattern.h"
#include "native/graphics/CoreGraphics.h"
#include "platform/framework/runtime/Exceptions.h"

#include <string>

namespace CoreGraphics {

namespace {

// The platform reads the space's components and alpha: the values must be exactly that many.
CFTypeRef created(const std::shared_ptr<CGColorSpace>& space, const std::vector<double>& components) {
  if (space == nullptr) throw NilObjectException("CGColor: the colour space is Nil.");
  auto spaceRef = ReferenceOf<::CGColorSpaceRef>(space);
  // An RGB space has 3 components, so exactly 4 values pass. CGColorCreate gets a pointer and no
  // length, which is why the size is tested first.
  const std::size_t expected = CGColorSpaceGetNumberOfComponents(spaceRef) + 1;
  if (spaceRef != nullptr && components.size() != expected)
    throw InvalidArgumentException("CGColor: the colour space takes " + std::to_string(expected) +
                                   " values (alpha last), not " + std::to_string(components.size()) + ".");
  return CGColorCreate(spaceRef, components.data());
}

}  // namespace

CGColor::CGColor(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CGColor::CGColor(const std::shared_ptr<CGColor>& color)
    : CFType(IsNil(color) ? nullptr : CGColorCreateCopy(color->color()), true, ClassID()) {}

CGColor::CGColor(const std::shared_ptr<CGColor>& color, double alpha)
    : CFType(IsNil(color) ? nullptr : CGColorCreateCopyWithAlpha(color->color(), alpha), true, ClassID()) {}

CGColor::CGColor(const std::shared_ptr<CGColorSpace>& space, const std::vector<double>& components)
    : CFType(created(space, components), true, ClassID()) {}

std::uint64_t CGColor::ClassID() {
  static const std::uint64_t id = CGColorGetTypeID();
  return id;
}

::CGColorRef CGColor::color() const { return static_cast<::CGColorRef>(const_cast<void*>(Handle())); }

std::shared_ptr<CGColorSpace> CGColor::ColorSpace() const {
  // The platform's getter gives no ownership, so false keeps the new wrapper from claiming a
  // reference that belongs to the colour.
  return IsNULL() ? nullptr : std::make_shared<CGColorSpace>(CGColorGetColorSpace(color()), false);
}

std::vector<double> CGColor::Components() const {
  const CGFloat* values = CGColorGetComponents(color());
  if (values == nullptr) return {};
  // ComponentCount() includes alpha, so an RGB colour yields 4 values, copied out of the colour's
  // own storage.
  return std::vector<double>(values, values + ComponentCount());
}

bool CGColor::Equals(const std::shared_ptr<CGColor>& other) const {
  return other != nullptr && CGColorEqualToColor(color(), other->color());
}

std::shared_ptr<CGPattern> CGColor::Pattern() const {
  return std::make_shared<CGPattern>(CGColorGetPattern(color()), false);
}

double CGColor::Alpha() const { return IsNULL() ? 0.0 : CGColorGetAlpha(color()); }

std::int64_t CGColor::ComponentCount() const {
  return IsNULL() ? 0 : static_cast<std::int64_t>(CGColorGetNumberOfComponents(color()));
}

}  // namespace CoreGraphics

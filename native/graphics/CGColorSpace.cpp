/*
 * Creates colour spaces from a platform name or as device RGB, wraps the new reference as an owned
 * one and reports how many components a colour in the space has.
 */
#include "native/graphics/CGColorSpace.h"

#include "native/corefoundation/CFString.h"
#include "native/graphics/CoreGraphics.h"
#include "platform/cg/CGColorSpace.h"

namespace CoreGraphics {

CGColorSpace::CGColorSpace(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CGColorSpace::ClassID() {
  static const std::uint64_t id = CGColorSpaceGetTypeID();
  return id;
}

std::shared_ptr<CGColorSpace> CGColorSpace::CreateWithName(const std::string& name) {
  auto create = CARBON(CGColorSpaceCreateWithName);
  // A named local, because the raw string reference handed to create must stay valid until that
  // call returns.
  const CoreFoundation::CFString text(name);
  ::CGColorSpaceRef space = create(static_cast<CFStringRef>(text.Handle()));
  return space == nullptr ? nullptr : std::make_shared<CGColorSpace>(space, true);
}

std::shared_ptr<CGColorSpace> CGColorSpace::DeviceRGB() {
  return std::make_shared<CGColorSpace>(CGColorSpaceCreateDeviceRGB(), true);
}

// Goes through CreateWithName(), so the caller can get nullptr here, unlike DeviceRGB(), which
// returns a wrapper in any case.
std::shared_ptr<CGColorSpace> CGColorSpace::GenericGray() { return CreateWithName("kCGColorSpaceGenericGray"); }

std::shared_ptr<CGColorSpace> CGColorSpace::GenericRGB() { return CreateWithName("kCGColorSpaceGenericRGB"); }

std::int64_t CGColorSpace::ComponentCount() const {
  if (IsNULL()) return 0;
  auto count = CARBON(CGColorSpaceGetNumberOfComponents);
  return static_cast<std::int64_t>(count(static_cast<::CGColorSpaceRef>(const_cast<void*>(Handle()))));
}

}  // namespace CoreGraphics

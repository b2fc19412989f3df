// A Core Graphics colour space, made by the shared factories or handed out by other wrappers.
#pragma once

#include "native/corefoundation/CFType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CoreGraphics {

class CGColorSpace : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no colour space.
  CGColorSpace(CFTypeRef reference, bool hasOwnership);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // nullptr for a name the platform does not know ("kCGColorSpaceGenericRGB", ...). Each call
  // makes a new wrapper.
  static std::shared_ptr<CGColorSpace> CreateWithName(const std::string& name);
  static std::shared_ptr<CGColorSpace> DeviceRGB();
  static std::shared_ptr<CGColorSpace> GenericGray();
  static std::shared_ptr<CGColorSpace> GenericRGB();

  // The components of a colour of the space, alpha not counted; 0 for an empty wrapper.
  std::int64_t ComponentCount() const;
};

}  // namespace CoreGraphics

// A native colour space: the standard ones, those of a colour model, and a space's properties.
// Spaces this platform lacks answer a wrapper of nil.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSData;

class NSColorspace : public NSObject {
 public:
  // The platform's colour-space model, its numbers unchanged.
  enum class NSColorSpaceModel : std::int64_t { Unknown = -1, Gray = 0, RGB = 1, CMYK = 2, LAB = 3, DeviceN = 4, Indexed = 5, Pattern = 6 };

  using NSObject::NSObject;

  // Never nullptr: a wrapper of nil when the platform has no such space.
  static std::shared_ptr<NSColorspace> AdobeRGB1998ColorSpace();
  static std::shared_ptr<NSColorspace> DeviceCMYKColorSpace();
  static std::shared_ptr<NSColorspace> DeviceGrayColorSpace();
  static std::shared_ptr<NSColorspace> DeviceRGBColorSpace();
  static std::shared_ptr<NSColorspace> GenericCMYKColorSpace();
  static std::shared_ptr<NSColorspace> GenericGamma22GrayColorSpace();
  static std::shared_ptr<NSColorspace> GenericGrayColorSpace();
  static std::shared_ptr<NSColorspace> GenericRGBColorSpace();
  static std::shared_ptr<NSColorspace> sRGBColorSpace();
  // In the platform's order; empty when it lists none.
  static std::vector<std::shared_ptr<NSColorspace>> AvailableColorSpaces(NSColorSpaceModel model);

  // The Core Graphics colour space, owned by this one; nullptr where the platform has none.
  void* CGColorSpace() const;
  NSColorSpaceModel ColorSpaceModel() const;
  void* ColorSyncProfile() const;
  // nullptr for a space without profile data.
  std::shared_ptr<NSData> ICCProfileData() const;
  // "" for a space without a name.
  std::string LocalizedName() const;
  std::int64_t NumberOfColorComponents() const;

 private:
  // Looked up once.
  static Class ClassRef();
};

}  // namespace Cocoa

/*
 * Translates a textual colour-space name into the platform's shared NSColorSpace by exact,
 * case-sensitive comparison, trying one name after another until one fits or nil is left.
 */
#include "native/graphics/NamedColorSpaces.h"

#include "platform/objc/Strings.h"

namespace Cocoa {

::id ColorSpaceNamed(const std::string& name) {
  Class spaces = objc::cls<"NSColorSpace">();
  if (name == "NSDeviceRGBColorSpace") return objc::send<::id, "deviceRGBColorSpace">(spaces);
  if (name == "NSCalibratedRGBColorSpace") return objc::send<::id, "genericRGBColorSpace">(spaces);
  // The white and black names share one single-component grey space, so the result no longer tells
  // them apart; a caller to whom that matters has to keep the name.
  if (name == "NSDeviceWhiteColorSpace" || name == "NSDeviceBlackColorSpace")
    return objc::send<::id, "deviceGrayColorSpace">(spaces);
  if (name == "NSCalibratedWhiteColorSpace" || name == "NSCalibratedBlackColorSpace")
    return objc::send<::id, "genericGrayColorSpace">(spaces);
  if (name == "NSDeviceCMYKColorSpace") return objc::send<::id, "deviceCMYKColorSpace">(spaces);
  return nullptr;
}

}  // namespace Cocoa

/*
 * Reads colour spaces from the platform's NSColorSpace class and wraps what it answers. The named
 * spaces share one template, which takes the selector as its argument, so each of them is a single
 * line. The list by model goes through the cached class instead, and the property readers message
 * the wrapped object. Numbers are read at the platform's own width and widened afterwards.
 */
#include "native/graphics/NSColorspace.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/foundation/NSData.h"
#include "native/graphics/WrappedArrays.h"
#include "native/appkit/Unsupported.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// A standard space, from the class looked up by name on every call.
template <objc::Name Selector>
std::shared_ptr<NSColorspace> standard() {
  // The selector is sent if the class answers it, and the result is wrapped either way, so callers
  // test Id() rather than the pointer.
  return wrapAlways<NSColorspace>(sendIfAnswered<::id, Selector>(objc::asId(NSClassFromString("NSColorSpace"))));
}

}  // namespace

Class NSColorspace::ClassRef() {
  // The static keeps whatever the first lookup answers, nil included.
  static const Class classObject = NSClassFromString("NSColorSpace");
  return classObject;
}

std::shared_ptr<NSColorspace> NSColorspace::AdobeRGB1998ColorSpace() { return standard<"adobeRGB1998ColorSpace">(); }
std::shared_ptr<NSColorspace> NSColorspace::DeviceCMYKColorSpace() { return standard<"deviceCMYKColorSpace">(); }
std::shared_ptr<NSColorspace> NSColorspace::DeviceGrayColorSpace() { return standard<"deviceGrayColorSpace">(); }
std::shared_ptr<NSColorspace> NSColorspace::DeviceRGBColorSpace() { return standard<"deviceRGBColorSpace">(); }
std::shared_ptr<NSColorspace> NSColorspace::GenericCMYKColorSpace() { return standard<"genericCMYKColorSpace">(); }
std::shared_ptr<NSColorspace> NSColorspace::GenericGamma22GrayColorSpace() {
  return standard<"genericGamma22GrayColorSpace">();
}
std::shared_ptr<NSColorspace> NSColorspace::GenericGrayColorSpace() { return standard<"genericGrayColorSpace">(); }
std::shared_ptr<NSColorspace> NSColorspace::GenericRGBColorSpace() { return standard<"genericRGBColorSpace">(); }
std::shared_ptr<NSColorspace> NSColorspace::sRGBColorSpace() { return standard<"sRGBColorSpace">(); }

std::vector<std::shared_ptr<NSColorspace>> NSColorspace::AvailableColorSpaces(NSColorSpaceModel model) {
  // The model travels as its plain 64-bit number: CMYK goes out as 2.
  return wrapEach<NSColorspace>(sendSupported<::id, "NSColorSpace", "availableColorSpacesWithModel:">(
      objc::asId(ClassRef()), static_cast<std::int64_t>(model)));
}

void* NSColorspace::CGColorSpace() const { return sendSupported<void*, "NSColorSpace", "CGColorSpace">(Id()); }
// A 4-byte enumeration and an int on this platform.
NSColorspace::NSColorSpaceModel NSColorspace::ColorSpaceModel() const {
  // Read as int, then widened with its sign, so a platform -1 arrives as Unknown (-1). A 64-bit
  // read would take in bits the platform never set.
  return static_cast<NSColorSpaceModel>(objc::send<int, "colorSpaceModel">(Id()));
}
void* NSColorspace::ColorSyncProfile() const { return objc::send<void*, "colorSyncProfile">(Id()); }
std::shared_ptr<NSData> NSColorspace::ICCProfileData() const {
  return wrapOrNil<NSData>(objc::send<::id, "ICCProfileData">(Id()));
}
std::string NSColorspace::LocalizedName() const { return objc::text(objc::send<::id, "localizedName">(Id())); }
std::int64_t NSColorspace::NumberOfColorComponents() const {
  // Read at int width like the model, and widened on return.
  return objc::send<int, "numberOfColorComponents">(Id());
}

}  // namespace Cocoa

/*
 * Renders named system images as framework pictures and recolours template pictures. A name leads
 * to an NSImage, then to a CGImage at the wanted size, then to a Picture, and a missing image at
 * either of the first two steps gives nullptr. The recolouring works on any Picture, whether or
 * not it came from here.
 */
#include "native/core/SystemIcons.h"

#include "native/graphics/CGImage.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Picture.h"

namespace SystemIcons {

std::shared_ptr<Picture> GetPictureFromName(const std::string& symbolName, double width, double height) {
  auto image = Cocoa::NSImage::LoadByNameWithSymbolResolution(symbolName);
  if (image == nullptr || image->Id() == nullptr) return nullptr;
  // For a 32 x 16 image the aspect is 2: height 50 alone gives width 100, and width 50 alone gives
  // height 25.
  if (width != 0 || height != 0) {
    const Cocoa::NSSize size = image->Size();
    const double aspect = size.width / size.height;
    if (width == 0) width = aspect * height;
    else if (height == 0) height = width / aspect;
  }
  auto rendering = image->MakeCGImage(width, height);
  return rendering == nullptr || rendering->IsNULL() ? nullptr : rendering->MakePicture();
}

std::shared_ptr<Picture> FollowLinkFreestandingTemplate(double width, double height) {
  return GetPictureFromName("NSImageNameFollowLinkFreestandingTemplate", width, height);
}

std::shared_ptr<Picture> IconTemplateSetColor(const std::shared_ptr<Picture>& templatePicture, Color color) {
  if (templatePicture == nullptr) throw NilObjectException();
  auto result = std::make_shared<Picture>(templatePicture->Width(), templatePicture->Height());
  // Alpha counts transparency here, 0 being opaque, so opacities are 255 minus it and the result
  // is turned back when the pixel is written.
  const unsigned colorOpacity = 255u - color.Alpha;
  for (int y = 0; y < result->Height(); ++y)
    for (int x = 0; x < result->Width(); ++x) {
      const unsigned shape = 255u - templatePicture->Pixel(x, y).Alpha;
      // Scales one opacity by the other, and the 127 rounds to the nearest: 100 and 101 give 10227
      // / 255 = 40, stored as alpha 215. The template's own colours are not used.
      const auto opacity = static_cast<std::uint8_t>((shape * colorOpacity + 127) / 255);
      result->Pixel(x, y, Color{color.Red, color.Green, color.Blue, static_cast<std::uint8_t>(255 - opacity)});
    }
  return result;
}

}  // namespace SystemIcons

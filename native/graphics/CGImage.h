// A Core Graphics image, and its conversions from a framework picture and to a native image or a
// picture.
#pragma once

#include "native/corefoundation/CFType.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class Picture;

namespace Cocoa {
class NSImage;
}

namespace CoreGraphics {

class CGImage : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no Core Graphics image.
  CGImage(CFTypeRef reference, bool hasOwnership);

  // nullptr for nullptr; otherwise a wrapper adopting a copy of the picture's pixels.
  static std::shared_ptr<CGImage> NewCGImage(const std::shared_ptr<Picture>& picture);

  // A native image of this image's pixel size, owned by the wrapper.
  std::shared_ptr<Cocoa::NSImage> MakeNSImage() const;
  // A picture of the image's pixel size with the image drawn over all of it; nullptr for no image.
  std::shared_ptr<Picture> MakePicture() const;

  std::size_t Width() const;
  std::size_t Height() const;

  static std::uint64_t ClassID();
};

}  // namespace CoreGraphics

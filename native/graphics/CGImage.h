// A Core Graphics image, its copies (with another colour space, masking colours or a mask), the
// mask made from its grey values and the toolbox's looks of it, and its conversions from a framework
// picture and to a native image or a picture.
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

class CGColor;
class CGColorSpace;
class CGDataProvider;

class CGImage : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no Core Graphics image.
  CGImage(CFTypeRef reference, bool hasOwnership);
  // A copy; Nil or an empty image leaves this one empty.
  explicit CGImage(const std::shared_ptr<CGImage>& image);
  // Pixels whose colour components each lie between the two colours' become transparent. A Nil
  // colour: a plain copy. Colours of different component counts, or of fewer than the image's
  // space has, leave the image empty.
  CGImage(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGColor>& minColor,
          const std::shared_ptr<CGColor>& maxColor);
  // A Nil space: a plain copy; a space of another number of components leaves the image empty.
  CGImage(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGColorSpace>& space);
  // A Nil mask: a plain copy.
  CGImage(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGImage>& mask);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // nullptr for nullptr; otherwise a wrapper adopting a copy of the picture's pixels.
  static std::shared_ptr<CGImage> NewCGImage(const std::shared_ptr<Picture>& picture);

  // nullptr for an empty image; an empty space wrapper for an image mask.
  std::shared_ptr<CGColorSpace> ColorSpace() const;
  // An 8-bit image mask of the image's grey values; nullptr for an empty image.
  std::shared_ptr<CGImage> CreateMask() const;
  // nullptr for an empty image.
  std::shared_ptr<CGDataProvider> DataProvider() const;
  std::int64_t GetAlphaInfo() const;
  // A native image of this image's pixel size, owned by the wrapper.
  std::shared_ptr<Cocoa::NSImage> MakeNSImage() const;
  // A picture of the image's pixel size with the image drawn upright over all of it.
  std::shared_ptr<Picture> MakePicture() const;
  // The toolbox's looks; nullptr when it refuses the image.
  std::shared_ptr<CGImage> TransformDisabled() const { return Transform(1); }
  std::shared_ptr<CGImage> TransformNone() const { return Transform(0); }
  std::shared_ptr<CGImage> TransformSelected() const { return Transform(16384); }

  // 0 (false) for an empty image.
  std::size_t BitsPerComponent() const;
  std::size_t BitsPerPixel() const;
  std::size_t BytesPerRow() const;
  std::size_t Width() const;
  std::size_t Height() const;
  bool IsMask() const;

 private:
  std::shared_ptr<CGImage> Transform(std::int64_t transform) const;
};

}  // namespace CoreGraphics

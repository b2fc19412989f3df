// A Core Graphics drawing context over a block of pixels. The platform context owns the block, so it
// lives as long as any retain of the context (a snapshot from CopyImage lives on its own).
#pragma once

#include "native/graphics/CGContext.h"

#include <cstdint>
#include <memory>

namespace CoreGraphics {

class CGColorSpace;
class CGImage;

class CGBitmapContext : public CGContext {
 public:
  CGBitmapContext(CFTypeRef reference, bool hasOwnership) : CGContext(reference, hasOwnership) {}
  // A Nil space is the generic RGB space. The row size is the platform's for the pixel layout
  // (`bytesPerRowHint` is not used); a layout the platform cannot draw leaves the context empty.
  CGBitmapContext(std::int64_t width, std::int64_t height, const std::shared_ptr<CGColorSpace>& space,
                  std::int64_t bytesPerRowHint, std::int64_t bitsPerComponent, std::int64_t bitmapInfo);

  // nullptr for an empty context; an empty space wrapper when the context has none.
  std::shared_ptr<CGColorSpace> ColorSpace() const;
  // A snapshot of the pixels; nullptr for an empty context.
  std::shared_ptr<CGImage> CopyImage() const;
  // The pixel block: Height rows of BytesPerRow bytes; nullptr for an empty context.
  std::uint8_t* Data() const;

  std::int64_t AlphaInfo() const;
  std::int64_t BitmapInfo() const;
  std::int64_t BitsPerComponent() const;
  std::int64_t BitsPerPixel() const;
  std::int64_t BytesPerRow() const;
  std::int64_t Height() const;
  std::int64_t Width() const;
};

}  // namespace CoreGraphics

/*
 * Wraps platform images and derives new ones from them. The copying constructors go through
 * helpers that pick the platform call or return null, which leaves the wrapper empty; a Nil
 * colour, space or mask falls back to a plain copy. The ownership flag follows the platform's
 * naming rule: results of Create and Copy calls are adopted with true, results of Get calls and
 * borrowed handles are wrapped with false. CreateMask and MakePicture both work by drawing this
 * image into another surface.
 */
#include "native/graphics/CGImage.h"

#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGColor.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGContextGraphicsPort.h"
#include "native/graphics/CGDataProvider.h"
#include "native/graphics/CoreGraphics.h"
#include "native/graphics/NSImage.h"
#include "platform/cg/HIToolbox.h"
#include "platform/framework/gui/Picture.h"

namespace CoreGraphics {

namespace {

CGImageRef imageOf(const CGImage& image) { return static_cast<CGImageRef>(const_cast<void*>(image.Handle())); }

CFTypeRef copied(const std::shared_ptr<CGImage>& image) {
  return IsNil(image) ? nullptr : CARBON(CGImageCreateCopy)(imageOf(*image));
}

// The (min, max) pair of every component, alpha last.
CFTypeRef masked(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGColor>& minColor,
                 const std::shared_ptr<CGColor>& maxColor) {
  // The colours are dereferenced below, so a Nil one has to leave here.
  if (minColor == nullptr || maxColor == nullptr) return copied(image);
  const auto low = minColor->Components(), high = maxColor->Components();
  const std::size_t spaceComponents = CGColorSpaceGetNumberOfComponents(CGImageGetColorSpace(imageOf(*image)));
  // The platform reads one pair for each component of the image's space, so a shorter list would
  // be read past its end. Alpha counts too: a space of 3 components needs at least 4 values from
  // each colour.
  if (low.size() != high.size() || low.size() < spaceComponents + 1) return nullptr;
  std::vector<double> ranges;
  // Interleaves the two lists: low {0, 1} and high {5, 6} become {0, 5, 1, 6}.
  for (std::size_t i = 0; i < low.size(); ++i) ranges.insert(ranges.end(), {low[i], high[i]});
  // The size check above leaves at least one component, so CFloatArray does not return nullptr
  // here.
  auto block = CFloatArray(ranges);
  return CARBON(CGImageCreateWithMaskingColors)(imageOf(*image), reinterpret_cast<const CGFloat*>(block->Data()));
}

CFTypeRef withSpace(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGColorSpace>& space) {
  if (IsNil(image)) return nullptr;
  if (space == nullptr) return copied(image);
  return CARBON(CGImageCreateCopyWithColorSpace)(imageOf(*image), ReferenceOf<::CGColorSpaceRef>(space));
}

CFTypeRef withMask(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGImage>& mask) {
  if (mask == nullptr) return copied(image);
  return CARBON(CGImageCreateWithMask)(imageOf(*image), imageOf(*mask));
}

}  // namespace

CGImage::CGImage(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CGImage::CGImage(const std::shared_ptr<CGImage>& image) : CFType(copied(image), true, ClassID()) {}

// masked and withMask dereference the image, so their constructors turn null away first; withSpace
// and copied test for it themselves.
CGImage::CGImage(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGColor>& minColor,
                 const std::shared_ptr<CGColor>& maxColor)
    : CFType(image == nullptr ? nullptr : masked(image, minColor, maxColor), true, ClassID()) {}

CGImage::CGImage(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGColorSpace>& space)
    : CFType(withSpace(image, space), true, ClassID()) {}

CGImage::CGImage(const std::shared_ptr<CGImage>& image, const std::shared_ptr<CGImage>& mask)
    : CFType(image == nullptr ? nullptr : withMask(image, mask), true, ClassID()) {}

std::uint64_t CGImage::ClassID() {
  static const std::uint64_t id = CGImageGetTypeID();
  return id;
}

std::shared_ptr<CGImage> CGImage::NewCGImage(const std::shared_ptr<Picture>& picture) {
  return picture == nullptr ? nullptr : std::make_shared<CGImage>(cg::imageCopying(picture->Handle()), true);
}

std::shared_ptr<CGColorSpace> CGImage::ColorSpace() const {
  return IsNULL() ? nullptr : std::make_shared<CGColorSpace>(CARBON(CGImageGetColorSpace)(imageOf(*this)), false);
}

std::shared_ptr<CGImage> CGImage::CreateMask() const {
  if (IsNULL()) return nullptr;
  const auto width = static_cast<std::int64_t>(Width()), height = static_cast<std::int64_t>(Height());
  // Drawing into a grey context does the colour conversion, whatever the source's space and pixel
  // layout.
  CGBitmapContext grey(width, height, CGColorSpace::GenericGray(), 32, 8, 0);
  if (grey.IsNULL()) return nullptr;
  // The temporary wrapper borrows the handle without ownership, so its end leaves this image's
  // reference alone.
  grey.DrawImage(std::make_shared<CGImage>(Handle(), false), CGRectMake(0, 0, width, height));
  auto samples = grey.CopyImage();
  auto provider = samples->DataProvider();
  auto create = CARBON(CGImageMaskCreate);
  // The layout is taken from the copy, since its rows may be padded beyond the width. With no
  // decode array, mask samples act as inverse alpha: 0 lets paint through fully and the highest
  // value blocks it, so dark parts of the image are the ones that paint.
  return std::make_shared<CGImage>(create(samples->Width(), samples->Height(), samples->BitsPerComponent(),
                                          samples->BitsPerPixel(), samples->BytesPerRow(),
                                          ReferenceOf<::CGDataProviderRef>(provider), nullptr, false),
                                   true);
}

std::shared_ptr<CGDataProvider> CGImage::DataProvider() const {
  return IsNULL() ? nullptr
                  : std::make_shared<CGDataProvider>(CARBON(CGImageGetDataProvider)(imageOf(*this)), false);
}

std::int64_t CGImage::GetAlphaInfo() const { return CARBON(CGImageGetAlphaInfo)(imageOf(*this)); }

std::shared_ptr<Cocoa::NSImage> CGImage::MakeNSImage() const {
  // A size of (0, 0) makes the native image take the pixel size; alloc and init return an owned
  // reference, hence true.
  return std::make_shared<Cocoa::NSImage>(objc::send<::id, "initWithCGImage:size:">(
                                              Cocoa::NSObject::Allocate("NSImage"), imageOf(*this), Cocoa::NSMakeSize(0, 0)),
                                          true);
}

std::shared_ptr<Picture> CGImage::MakePicture() const {
  const int width = static_cast<int>(Width()), height = static_cast<int>(Height());
  std::shared_ptr<Picture> picture;
  // The first attempt names no third argument; if it throws, the constructor is tried again with
  // 32, and a second failure reaches the caller.
  try {
    picture = std::make_shared<Picture>(width, height);
  } catch (const std::exception&) {
    picture = std::make_shared<Picture>(width, height, 32);
  }
  CGContextGraphicsPort port(&picture->Graphics());
  port.DrawImage(std::make_shared<CGImage>(Handle(), false), CGRectMake(0, 0, picture->Width(), picture->Height()));
  return picture;
}

std::shared_ptr<CGImage> CGImage::Transform(std::int64_t transform) const {
  auto create = CARBON(HICreateTransformedCGImage);
  CGImageRef transformed = nullptr;
  // A nonzero status means failure, and the out pointer is then ignored. On success the new image
  // belongs to the caller, so the wrapper adopts it.
  if (create(imageOf(*this), static_cast<std::uint32_t>(transform), &transformed) != 0) return nullptr;
  return std::make_shared<CGImage>(transformed, true);
}

std::size_t CGImage::BitsPerComponent() const {
  return IsNULL() ? 0 : CARBON(CGImageGetBitsPerComponent)(imageOf(*this));
}

std::size_t CGImage::BitsPerPixel() const { return IsNULL() ? 0 : CARBON(CGImageGetBitsPerPixel)(imageOf(*this)); }

std::size_t CGImage::BytesPerRow() const { return IsNULL() ? 0 : CARBON(CGImageGetBytesPerRow)(imageOf(*this)); }

std::size_t CGImage::Width() const { return IsNULL() ? 0 : CARBON(CGImageGetWidth)(imageOf(*this)); }

std::size_t CGImage::Height() const { return IsNULL() ? 0 : CARBON(CGImageGetHeight)(imageOf(*this)); }

bool CGImage::IsMask() const { return !IsNULL() && CARBON(CGImageIsMask)(imageOf(*this)); }

}  // namespace CoreGraphics

#include "native/graphics/CGImage.h"

#include "native/graphics/NSImage.h"
#include "platform/cg/CGContext.h"
#include "platform/framework/Graphics.h"
#include "platform/framework/Picture.h"

namespace CoreGraphics {

namespace {

CGImageRef imageOf(const CGImage& image) { return static_cast<CGImageRef>(const_cast<void*>(image.Handle())); }

}  // namespace

CGImage::CGImage(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::shared_ptr<CGImage> CGImage::NewCGImage(const std::shared_ptr<Picture>& picture) {
  return picture == nullptr ? nullptr : std::make_shared<CGImage>(cg::imageCopying(picture->Handle()), true);
}

std::shared_ptr<Cocoa::NSImage> CGImage::MakeNSImage() const {
  return std::make_shared<Cocoa::NSImage>(objc::send<::id, "initWithCGImage:size:">(
                                              Cocoa::NSObject::Allocate("NSImage"), imageOf(*this), Cocoa::NSMakeSize(0, 0)),
                                          true);
}

std::shared_ptr<Picture> CGImage::MakePicture() const {
  if (Width() == 0 || Height() == 0) return nullptr;
  auto picture = std::make_shared<Picture>(static_cast<int>(Width()), static_cast<int>(Height()));
  CGContextRef context = cg::contextOn(picture->Graphics().Handle(), picture->Height());
  CGContextDrawImage(context, CGRectMake(0, 0, picture->Width(), picture->Height()), imageOf(*this));
  CGContextRelease(context);
  return picture;
}

std::size_t CGImage::Width() const { return CGImageGetWidth(imageOf(*this)); }
std::size_t CGImage::Height() const { return CGImageGetHeight(imageOf(*this)); }

std::uint64_t CGImage::ClassID() {
  static const std::uint64_t id = CGImageGetTypeID();
  return id;
}

}  // namespace CoreGraphics

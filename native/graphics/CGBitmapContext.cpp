/*
 * Creates a Core Graphics bitmap context and reads its pixels, layout and colour space back. The
 * constructor lets `created` make the native context and hands the reference, which may be null,
 * to CGContext. The getters test IsNULL first and answer nullptr or 0 for an empty context, so
 * they pass no null context to Core Graphics.
 */
#include "native/graphics/CGBitmapContext.h"

#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGImage.h"
#include "platform/cg/CGBitmapContext.h"
#include "platform/framework/runtime/Exceptions.h"

namespace CoreGraphics {

namespace {

CFTypeRef created(std::int64_t width, std::int64_t height, std::shared_ptr<CGColorSpace> space,
                  std::int64_t bitsPerComponent, std::int64_t bitmapInfo) {
  // `space` is passed by value, so the default can replace it without changing the caller's
  // pointer.
  if (space == nullptr) space = CGColorSpace::GenericRGB();
  auto create = CARBON(CGBitmapContextCreate);
  if (space == nullptr) throw NilObjectException("CGBitmapContext: there is no generic RGB colour space.");
  // Cast to std::size_t, a negative number would wrap to a huge one: -1 becomes
  // 18446744073709551615 with 64 bits. Returning null gives an empty context instead.
  if (width < 0 || height < 0 || bitsPerComponent < 0) return nullptr;
  // The null first argument makes Core Graphics allocate the pixels, and the 0 lets it choose the
  // row size. Rows may be padded: 10 pixels of 32 bits need 40 bytes but can take more, so use
  // BytesPerRow instead of working it out from the width.
  return create(nullptr, static_cast<std::size_t>(width), static_cast<std::size_t>(height),
                static_cast<std::size_t>(bitsPerComponent), 0, ReferenceOf<::CGColorSpaceRef>(space),
                static_cast<std::uint32_t>(bitmapInfo));
}

}  // namespace

CGBitmapContext::CGBitmapContext(std::int64_t width, std::int64_t height, const std::shared_ptr<CGColorSpace>& space,
                                 std::int64_t, std::int64_t bitsPerComponent, std::int64_t bitmapInfo)
    : CGContext(created(width, height, space, bitsPerComponent, bitmapInfo), true) {}

std::shared_ptr<CGColorSpace> CGBitmapContext::ColorSpace() const {
  // A Get function returns a reference the caller does not own, hence false; CopyImage uses a
  // Create function and passes true.
  return IsNULL() ? nullptr
                  : std::make_shared<CGColorSpace>(CARBON(CGBitmapContextGetColorSpace)(context()), false);
}

std::shared_ptr<CGImage> CGBitmapContext::CopyImage() const {
  return IsNULL() ? nullptr : std::make_shared<CGImage>(CARBON(CGBitmapContextCreateImage)(context()), true);
}

std::uint8_t* CGBitmapContext::Data() const {
  // The pointer is borrowed from the context: don't free it or use it after the context is gone.
  // Row y starts y * BytesPerRow() bytes in.
  return IsNULL() ? nullptr : static_cast<std::uint8_t*>(CARBON(CGBitmapContextGetData)(context()));
}

std::int64_t CGBitmapContext::AlphaInfo() const {
  // 0 is also the value of kCGImageAlphaNone, so it does not by itself reveal an empty context.
  return IsNULL() ? 0 : CARBON(CGBitmapContextGetAlphaInfo)(context());
}

std::int64_t CGBitmapContext::BitmapInfo() const {
  return IsNULL() ? 0 : CARBON(CGBitmapContextGetBitmapInfo)(context());
}

std::int64_t CGBitmapContext::BitsPerComponent() const {
  return IsNULL() ? 0 : static_cast<std::int64_t>(CARBON(CGBitmapContextGetBitsPerComponent)(context()));
}

std::int64_t CGBitmapContext::BitsPerPixel() const {
  return IsNULL() ? 0 : static_cast<std::int64_t>(CARBON(CGBitmapContextGetBitsPerPixel)(context()));
}

std::int64_t CGBitmapContext::BytesPerRow() const {
  return IsNULL() ? 0 : static_cast<std::int64_t>(CARBON(CGBitmapContextGetBytesPerRow)(context()));
}

std::int64_t CGBitmapContext::Height() const {
  return IsNULL() ? 0 : static_cast<std::int64_t>(CARBON(CGBitmapContextGetHeight)(context()));
}

std::int64_t CGBitmapContext::Width() const {
  return IsNULL() ? 0 : static_cast<std::int64_t>(CARBON(CGBitmapContextGetWidth)(context()));
}

}  // namespace CoreGraphics

// A 32-bit RGB bitmap context whose pixels tests read back, y counted from the bottom as the
// context's user space counts it.
#pragma once

#include "platform/cg/CGBitmapContext.h"

#include <cstdint>
#include <cstdlib>

namespace cg_testing {

class RGBBitmap {
 public:
  RGBBitmap(int width, int height) : width_(width), height_(height) {
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    context_ = CGBitmapContextCreate(nullptr, width, height, 8, 0, space,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    CGColorSpaceRelease(space);
  }
  ~RGBBitmap() { CGContextRelease(context_); }
  RGBBitmap(const RGBBitmap&) = delete;
  RGBBitmap& operator=(const RGBBitmap&) = delete;

  CGContextRef context() const { return context_; }
  // Premultiplied 0xAARRGGBB.
  std::uint32_t at(int x, int y) const {
    const auto* data = static_cast<const std::uint8_t*>(CGBitmapContextGetData(context_));
    return reinterpret_cast<const std::uint32_t*>(data + (height_ - 1 - y) * CGBitmapContextGetBytesPerRow(context_))[x];
  }
  void fill(double red, double green, double blue, double alpha, CGRect rect) const {
    CGContextSetRGBFillColor(context_, red, green, blue, alpha);
    CGContextFillRect(context_, rect);
  }

 private:
  int width_, height_;
  CGContextRef context_;
};

inline int channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

// Every channel within `tolerance` of the expected one.
inline bool near(std::uint32_t pixel, std::uint32_t expected, int tolerance) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(channel(pixel, shift) - channel(expected, shift)) > tolerance) return false;
  return true;
}

}  // namespace cg_testing

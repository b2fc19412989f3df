// Drawing into an offscreen image with the focus locked on it, read back as a framework picture.
#pragma once

#include "native/graphics/NSImage.h"
#include "platform/framework/gui/Picture.h"
#include "platform/shims/Shims.h"

#include <functional>
#include <memory>

namespace graphics_test {

// A picture of `draw`'s drawing on a transparent width × height image (origin bottom left).
inline std::shared_ptr<Picture> drawn(int width, int height, const std::function<void()>& draw) {
  shims::install();
  Cocoa::NSImage image(Cocoa::NSMakeSize(width, height));
  objc::send<void, "lockFocus">(image.Id());
  draw();
  objc::send<void, "unlockFocus">(image.Id());
  return image.MakePicture();
}

// The colour at (x, y) counted from the bottom left, as drawing counts.
inline Color at(const Picture& picture, int x, int y) { return picture.Pixel(x, picture.Height() - 1 - y); }

}  // namespace graphics_test

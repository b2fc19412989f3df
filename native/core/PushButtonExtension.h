// The native button of a framework push button.
#pragma once

#include "native/core/ControlExtension.h"

#include <memory>

class PushButton;

namespace Cocoa {
class NSImage;
}

namespace PushButtonExtension {

// NilObjectException for nullptr.
void BezelStyle(const std::shared_ptr<PushButton>& button, ControlExtension::NSBezelStyle style);
// Always a wrapper, around nil for a button without an image. NilObjectException for nullptr.
std::shared_ptr<Cocoa::NSImage> Image(const std::shared_ptr<PushButton>& button);
// The button shows a new image of the image's pixels at its own size. NilObjectException for nullptr.
void Image(const std::shared_ptr<PushButton>& button, const std::shared_ptr<Cocoa::NSImage>& image);

}  // namespace PushButtonExtension

// Drawing pictures on the framework's graphics.
#pragma once

#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/Picture.h"

#include <memory>

namespace PictureExtensions {

// Draws the whole picture at (left, top), scaled to fit width x height with its aspect ratio kept,
// and never larger than its own size unless `allowEnlarge`. A scaled size beyond 0-32767 draws it
// at its own size; nullptr draws nothing. The picture is not centred in the box.
void ScaleImage(Graphics& g, const std::shared_ptr<Picture>& picture, int width, int height, int left, int top,
                bool allowEnlarge);

}  // namespace PictureExtensions

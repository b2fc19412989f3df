// Named system images as pictures, and template pictures in a colour.
#pragma once

#include "platform/framework/runtime/Color.h"

#include <memory>
#include <string>

class Picture;

namespace SystemIcons {

// The image named by the exported name constant `symbolName`, rendered at width x height pixels: at
// its own size when both are 0, a zero side following the other at the image's aspect ratio.
// nullptr when there is no such image or it has no pixels.
std::shared_ptr<Picture> GetPictureFromName(const std::string& symbolName, double width, double height);
// The platform's free-standing follow-link arrow.
std::shared_ptr<Picture> FollowLinkFreestandingTemplate(double width, double height);
// A new picture of the template's shape (its opacity) in `color`. NilObjectException for nullptr.
std::shared_ptr<Picture> IconTemplateSetColor(const std::shared_ptr<Picture>& templatePicture, Color color);

}  // namespace SystemIcons

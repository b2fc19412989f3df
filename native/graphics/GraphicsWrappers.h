// Makes the wrapper factory answer the image and colour wrappers for native objects of their classes.
#pragma once

namespace Cocoa {

void RegisterGraphicsWrappers();

}  // namespace Cocoa

// Makes the wrapper factory answer the font and text wrappers for native objects of their classes.
#pragma once

namespace Cocoa {

void RegisterTextWrappers();

}  // namespace Cocoa

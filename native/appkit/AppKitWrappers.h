// Makes the wrapper factory answer the AppKit wrappers for native objects of their classes.
#pragma once

namespace Cocoa {

void RegisterAppKitWrappers();

}  // namespace Cocoa

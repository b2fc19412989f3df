// The Foundation wrappers' place in the wrapper factory.
#pragma once

namespace Cocoa {

// Registers every Foundation wrapper class with the wrapper factory and adds the methods
// GNUstep lacks; later calls do nothing.
void RegisterFoundationWrappers();

}  // namespace Cocoa

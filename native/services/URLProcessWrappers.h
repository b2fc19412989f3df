// The URL and process-information wrappers' place in the wrapper factory.
#pragma once

namespace Cocoa {

// Registers NSURL and NSProcessInfo with the wrapper factory; later calls do nothing.
void RegisterURLProcessWrappers();

}  // namespace Cocoa

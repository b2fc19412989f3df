// The media, speech and network-service wrappers' place in the wrapper factory.
#pragma once

namespace Cocoa {

// Installs the platform's media, speech and network-service classes and registers their
// wrappers with the wrapper factory; later calls do nothing.
void RegisterServiceWrappers();

}  // namespace Cocoa

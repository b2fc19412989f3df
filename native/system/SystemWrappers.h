// Makes the wrappers of this folder known to the factory and puts the platform's stand-ins for
// them in place; runs once, every later call does nothing.
#pragma once

namespace Cocoa {

void RegisterSystemWrappers();

}  // namespace Cocoa

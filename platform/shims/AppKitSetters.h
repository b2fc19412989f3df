// Setters GNUstep lacks where it can do the job another way: -[NSWindow setStyleMask:] (the style
// written in place, the window restyled), -[NSMenu font], -[NSMenu setFont:] and -[NSMenu size]
// (through the menu's view).
#pragma once

namespace shims {

// Later calls do nothing.
void installAppKitSetters();

}  // namespace shims

// GNUstep lays out an alert's message on one line, cut off at the panel's edge, and its window
// keeps the height of that line. Once installed, every alert wraps its message and its explanation
// to the panel's width and takes the height they need: grown to show both whole, and no room kept
// for an explanation it does not have.
#pragma once

namespace appkit {

// Replaces GNUstep's alert layout; later calls do nothing.
void wrapAlertTexts();

}  // namespace appkit

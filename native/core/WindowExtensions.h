// Native settings of framework windows, reached through their NSWindow.
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>
#include <memory>
#include <string>

class Window;

namespace Cocoa {
class NSWindow;
}

namespace WindowExtensions {

// A fixed bottom border of that many points. NilObjectException for nullptr.
void BorderBottomThickness(const std::shared_ptr<Window>& window, std::int64_t thickness);
// A new wrapper of the native window, retained. NilObjectException for nullptr.
std::shared_ptr<Cocoa::NSWindow> NSWindowObject(const std::shared_ptr<Window>& window);
// Pixels per point. NilObjectException for nullptr.
double ScalingFactor(const std::shared_ptr<Window>& window);
// Whether the platform took the name; false for nullptr.
bool SetFrameAutosaveName(const std::shared_ptr<Window>& window, const std::string& name);
// Resizes the content with animation, keeping in place the point the anchor names: 0 top-left,
// 1 top-right, 2 bottom-left, 3 bottom-right, 4 top middle, 5 left middle, 6 bottom middle,
// 7 right middle, 8 centre; any other anchor changes nothing. NilObjectException for nullptr.
void SmoothResize(const std::shared_ptr<Window>& window, int width, int height, int anchor);
// Shows or hides the title. NilObjectException for nullptr.
void TitleVisible(const std::shared_ptr<Window>& window, bool visible);
// The native window; nil for nullptr.
::id WindowRef(const std::shared_ptr<Window>& window);

}  // namespace WindowExtensions

// The native view of a framework control.
#pragma once

#include "native/core/NSRect.h"

#include <cstdint>
#include <memory>

class Control;

namespace ControlExtension {

// The platform's button bezel styles, their numbers unchanged (11: textured rounded).
enum class NSBezelStyle : std::int64_t { TexturedRounded = 11 };

// The native view's bounds; all zero for a control without a native view. NilObjectException for nullptr.
Cocoa::NSRect Bounds(const std::shared_ptr<Control>& control);

}  // namespace ControlExtension

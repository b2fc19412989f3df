// The modifier keys held at this moment, read from the X server; all false without a display.
#pragma once

namespace Keyboard {

bool AsyncShiftKey();
bool AsyncControlKey();
// The Alt key (the Option key of other keyboards).
bool AsyncAltKey();
inline bool AsyncOptionKey() { return AsyncAltKey(); }
// The command key: Control, as on every Linux desktop (the Command key of other keyboards).
bool AsyncCommandKey();

}  // namespace Keyboard

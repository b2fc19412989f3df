// The modifier keys held: while the application handles a key or mouse event, those the event
// carries, the keys held at that key or click; otherwise those held at this moment on the X server.
// All false without a display.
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

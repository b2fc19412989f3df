#include "platform/framework/mends/WindowStyle.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/InstanceVariable.h"

extern "C" id GSCurrentServer(void);

namespace appkit {

// The restyled window keeps its frame and its frame's size limits, so the content would take the room
// of a border the new style lacks (a window manager's resize handle): the content and its limits are
// put back.
void setStyleMask(id window, unsigned long mask) {
  auto* bits = objc::instanceVariable<unsigned long>(window, "_styleMask");
  if (bits == nullptr) throw UnsupportedOperationException("cannot change the style of a native window");
  const Rect content = objc::send<Rect, "contentRectForFrameRect:">(window, objc::send<Rect, "frame">(window));
  const auto minimum = objc::send<Size, "contentMinSize">(window);
  const auto maximum = objc::send<Size, "contentMaxSize">(window);
  *bits = mask;
  objc::send<void, "stylewindow::">(GSCurrentServer(), static_cast<unsigned>(mask),
                                    static_cast<int>(objc::send<long, "windowNumber">(window)));
  objc::send<void, "setContentMinSize:">(window, minimum);
  objc::send<void, "setContentMaxSize:">(window, maximum);
  objc::send<void, "setFrame:display:">(window, objc::send<Rect, "frameRectForContentRect:">(window, content), yes);
}

}  // namespace appkit

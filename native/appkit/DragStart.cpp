#include "native/appkit/DragStart.h"

#include "native/appkit/NSEvent.h"
#include "platform/framework/mends/MouseButtons.h"

namespace Cocoa {

namespace {

constexpr unsigned kLeftButton = 1;
constexpr unsigned kRightButton = 2;

// The button an event of this type is about; 0 for one about no button.
unsigned buttonOf(NSEvent::EventType type) {
  switch (type) {
    case NSEvent::EventType::LeftMouseDown:
    case NSEvent::EventType::LeftMouseDragged:
      return kLeftButton;
    case NSEvent::EventType::RightMouseDown:
    case NSEvent::EventType::RightMouseDragged:
      return kRightButton;
    default:
      return 0;
  }
}

}  // namespace

bool StartsADrag(const std::shared_ptr<NSEvent>& event) {
  if (event == nullptr || event->Id() == nullptr) return false;
  const unsigned button = buttonOf(event->Type());
  return button != 0 && (appkit::PressedMouseButtons() & button) != 0;
}

}  // namespace Cocoa

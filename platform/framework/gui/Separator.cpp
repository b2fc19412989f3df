/*
 * Makes the native view behind a separator, an NSBox of the separator type without a title, and
 * hands it to RectControl.
 */
#include "platform/framework/gui/Separator.h"

#include "platform/framework/gui/ControlTarget.h"

namespace {

constexpr objc::NativeEnum kSeparatorBox = 2;
constexpr objc::NativeEnum kNoTitle = 0;

id makeBox() {
  id box = NewControlView(objc::cls<"NSBox">(), 100, 4);
  objc::send<void, "setBoxType:">(box, kSeparatorBox);
  objc::send<void, "setTitlePosition:">(box, kNoTitle);
  return box;
}

}  // namespace

Separator::Separator() : RectControl(makeBox()) {}

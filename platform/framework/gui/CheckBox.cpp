#include "platform/framework/gui/CheckBox.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"

namespace {

constexpr objc::NativeEnum kSwitchButton = 3;
constexpr long kMixedState = -1;

}  // namespace

CheckBox::CheckBox(const std::string& caption) : RectControl(NewControlView(objc::cls<"NSButton">(), 100, 20)) {
  objc::send<void, "setButtonType:">(Handle(), kSwitchButton);
  Caption(caption);
}

std::string CheckBox::Caption() const { return objc::text(objc::send<id, "title">(Handle())); }
void CheckBox::Caption(const std::string& caption) { objc::send<void, "setTitle:">(Handle(), objc::string(caption)); }

CheckBox::CheckedStates CheckBox::State() const {
  long state = objc::send<long, "state">(Handle());
  return state == kMixedState ? Indeterminate : state == 0 ? Unchecked : Checked;
}

// NSButton sends no action for setState:, so a change made by code raises Action here. Only code sets
// the mixed state: a click never leads into it.
void CheckBox::State(CheckedStates state) {
  if (state == State()) return;
  objc::send<void, "setAllowsMixedState:">(Handle(), static_cast<BOOL>(state == Indeterminate));
  objc::send<void, "setState:">(Handle(), state == Indeterminate ? kMixedState : static_cast<long>(state));
  Event_Action();
}

void CheckBox::nativeAction() {
  objc::send<void, "setAllowsMixedState:">(Handle(), appkit::no);
  Event_Action();
}

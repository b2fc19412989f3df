#include "platform/framework/gui/UpDownArrows.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"

namespace {

// The stepper rests in the middle of 0..2; a click moves it to 2 (up) or 0 (down) and back.
constexpr double kRest = 1;

id makeStepper() {
  id stepper = NewControlView(objc::cls<"NSStepper">(), 16, 24);
  objc::send<void, "setMinValue:">(stepper, 0.0);
  objc::send<void, "setMaxValue:">(stepper, 2.0);
  objc::send<void, "setIncrement:">(stepper, 1.0);
  objc::send<void, "setValueWraps:">(stepper, appkit::no);
  objc::send<void, "setDoubleValue:">(stepper, kRest);
  return stepper;
}

}  // namespace

UpDownArrows::UpDownArrows() : RectControl(makeStepper()) {}

void UpDownArrows::nativeAction() {
  double value = objc::send<double, "doubleValue">(Handle());
  objc::send<void, "setDoubleValue:">(Handle(), kRest);
  if (value > kRest) Event_Up();
  else if (value < kRest) Event_Down();
}

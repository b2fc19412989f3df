/*
 * Keeps no state of its own: value and maximum live in the native indicator, and setting the
 * maximum also decides whether the bar is determinate.
 */
#include "platform/framework/gui/ProgressBar.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"

ProgressBar::ProgressBar() : RectControl(NewControlView(objc::cls<"NSProgressIndicator">(), 160, 16)) {
  objc::send<void, "setIndeterminate:">(Handle(), appkit::no);
  objc::send<void, "setMinValue:">(Handle(), 0.0);
  Maximum(100);
}

double ProgressBar::Value() const { return objc::send<double, "doubleValue">(Handle()); }
void ProgressBar::Value(double value) { objc::send<void, "setDoubleValue:">(Handle(), value); }
double ProgressBar::Maximum() const { return objc::send<double, "maxValue">(Handle()); }

void ProgressBar::Maximum(double maximum) {
  objc::send<void, "setMaxValue:">(Handle(), maximum);
  // Maximum(0) turns the flag on and a later Maximum(50) turns it off again, so the bar can change
  // kind at any time.
  objc::send<void, "setIndeterminate:">(Handle(), static_cast<BOOL>(maximum == 0));
}

void ProgressBar::Step() { objc::send<void, "animate:">(Handle(), static_cast<id>(nullptr)); }

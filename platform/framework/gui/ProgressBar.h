// A progress bar over NSProgressIndicator; a Maximum of 0 shows an indeterminate bar.
#pragma once

#include "platform/framework/gui/RectControl.h"

class ProgressBar : public RectControl {
 public:
  ProgressBar();
  std::string typeName() const override { return "ProgressBar"; }

  double Value() const;
  void Value(double value);
  double Maximum() const;
  void Maximum(double maximum);
  // Moves an indeterminate bar on by one step of its animation.
  void Step();
};

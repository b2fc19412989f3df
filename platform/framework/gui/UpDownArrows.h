// A pair of arrows over NSStepper, raising Up or Down per click.
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <functional>

class UpDownArrows : public RectControl {
 public:
  UpDownArrows();
  std::string typeName() const override { return "UpDownArrows"; }

  std::function<void()> Up;
  std::function<void()> Down;
  virtual void Event_Up() {
    if (Up) Up();
  }
  virtual void Event_Down() {
    if (Down) Down();
  }
  void nativeAction() override;
};

// A separator line over NSBox: horizontal when wider than high.
#pragma once

#include "platform/framework/gui/RectControl.h"

class Separator : public RectControl {
 public:
  Separator();
  std::string typeName() const override { return "Separator"; }
};

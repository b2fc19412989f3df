// The caption of a field: when it opens, its text gets a colon, so captions need none of their own.
#pragma once

#include "platform/framework/gui/Label.h"

class LabelFor : public Label {
 public:
  using Label::Label;
  std::string typeName() const override { return "LabelFor"; }

  // Adds ":" (whatever the text ends with), then raises Open.
  void Event_Open() override;
};

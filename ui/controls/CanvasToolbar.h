// An empty strip that holds the controls a window moves into its native toolbar; it draws nothing
// and raises no Paint.
#pragma once

#include "platform/framework/gui/Canvas.h"

class CanvasToolbar : public Canvas {
 public:
  std::string typeName() const override { return "CanvasToolbar"; }
  void Event_Paint(Graphics&) override {}
};

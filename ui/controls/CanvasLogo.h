// The application icon scaled to fit and centred as a square of the canvas's smaller side; Paint is
// raised afterwards so that a user can draw over it.
#pragma once

#include "platform/framework/gui/Canvas.h"

#include <memory>

class Picture;

class CanvasLogo : public Canvas {
 public:
  std::string typeName() const override { return "CanvasLogo"; }
  void Event_Paint(Graphics& g) override;

 protected:
  // The application icon; nullptr when the bundle has none.
  virtual std::shared_ptr<Picture> logo() const;
};

// A control that the program draws itself: an unflipped NSView subclass whose drawRect: raises Paint
// with a Graphics in top-left coordinates. Its Handle can host native views (they follow its size).
#pragma once

#include "platform/framework/Graphics.h"
#include "platform/framework/RectControl.h"

#include <functional>

class Canvas : public RectControl {
 public:
  Canvas();
  std::string typeName() const override { return "Canvas"; }

  std::function<void(Graphics& g)> Paint;
  virtual void Event_Paint(Graphics& g) {
    if (Paint) Paint(g);
  }

  void nativeDraw() override;

 protected:
  // A change of Enabled repaints (hosted views covering the canvas sync their state in Paint).
  void applyEnabled(bool enabled) override;
};

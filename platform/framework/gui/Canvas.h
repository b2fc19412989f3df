// A control that the program draws itself: an unflipped NSView subclass whose drawRect: raises Paint
// with a Graphics in top-left coordinates. Its Handle can host native views (they follow its size).
#pragma once

#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/RectControl.h"

#include <functional>

class Canvas : public RectControl {
 public:
  Canvas();
  std::string typeName() const override { return "Canvas"; }

  // A transparent canvas shows what lies under it wherever Paint draws nothing.
  bool Transparent() const { return transparent_; }
  void Transparent(bool transparent);
  // Unless transparent, the canvas is filled with the window's background before Paint.
  bool EraseBackground = true;
  // Paint draws on a picture that is then copied onto the screen in one step.
  bool DoubleBuffer = false;

  std::function<void(Graphics& g)> Paint;
  virtual void Event_Paint(Graphics& g) {
    if (Paint) Paint(g);
  }

  void nativeDraw() override;
  bool nativeOpaque() const override { return !transparent_ && EraseBackground; }

 protected:
  // A change of Enabled repaints (hosted views covering the canvas sync their state in Paint).
  void applyEnabled(bool enabled) override;

 private:
  bool transparent_ = false;
};

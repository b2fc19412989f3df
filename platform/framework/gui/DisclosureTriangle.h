// A disclosure triangle the toolkit draws itself: pointing right while collapsed, down while
// expanded. A click toggles it; Action is raised on every change, by a click or by code. It takes
// no focus.
#pragma once

#include "platform/framework/gui/Canvas.h"

#include <functional>

class DisclosureTriangle : public Canvas {
 public:
  DisclosureTriangle();
  std::string typeName() const override { return "DisclosureTriangle"; }

  // True: expanded, pointing down.
  bool Value() const { return value_; }
  void Value(bool expanded);

  std::function<void()> Action;
  virtual void Event_Action() {
    if (Action) Action();
  }

  bool Event_MouseDown(int x, int y) override;
  // A release over the triangle toggles it.
  void Event_MouseUp(int x, int y) override;
  void Event_Paint(Graphics& g) override;

 private:
  bool value_ = false;
};

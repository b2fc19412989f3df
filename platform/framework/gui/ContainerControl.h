// A control holding other controls, placed relative to its top-left corner, and embedded in a window
// as one control. It may paint its own background.
#pragma once

#include "platform/framework/runtime/Color.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/RectControl.h"

#include <functional>
#include <memory>
#include <vector>

class ContainerControl : public RectControl {
 public:
  ContainerControl();
  std::string typeName() const override { return "ContainerControl"; }

  // Places `control` inside; it joins the window's controls when the container is in one.
  void AddControl(const std::shared_ptr<RectControl>& control);
  int ControlCount() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<RectControl> Control(int index) const;

  // Whether the container itself takes the focus; whether Tab, while it has the focus, reaches its
  // KeyDown rather than moving the focus on; whether Paint finds its area filled with BackColor.
  bool AcceptFocus = false;
  bool AcceptTabs = false;
  bool HasBackColor = false;
  Color BackColor{255, 255, 255, 0};

  std::function<void(Graphics& g)> Paint;
  virtual void Event_Paint(Graphics& g) {
    if (Paint) Paint(g);
  }
  void nativeDraw() override;
  bool nativeAcceptsFocus() const override { return AcceptFocus; }
  bool nativeKeyDown(const std::string& key) override;
  void attachToWindow(::Window* window) override;

 private:
  std::vector<std::shared_ptr<RectControl>> children_;
};

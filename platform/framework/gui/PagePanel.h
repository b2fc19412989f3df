// A page panel: controls placed on numbered pages, of which only the current page shows. The panel
// has no view of its own; its controls lie in the window and it shows or hides them. A control keeps
// the visibility it had when it was appended (an invisible one never shows).
#pragma once

#include "platform/framework/gui/Control.h"

#include <memory>
#include <vector>

class RectControl;

class PagePanel : public Control {
 public:
  explicit PagePanel(int panelCount = 1);
  std::string typeName() const override { return "PagePanel"; }

  int PanelCount() const { return panelCount_; }
  // The current page; OutOfBoundsException outside 0 .. PanelCount - 1.
  int Value() const { return value_; }
  void Value(int page);
  // Hidden: no page shows; shown: the current page shows.
  bool Visible() const { return visible_; }
  void Visible(bool visible);

  // Puts the control on `page`. OutOfBoundsException for a page outside the panel.
  void Append(int page, const std::shared_ptr<RectControl>& control);

 private:
  struct Member {
    int page;
    std::shared_ptr<RectControl> control;
    bool shown;
  };
  void checkPage(int page) const;
  void apply();

  int panelCount_;
  int value_ = 0;
  bool visible_ = true;
  std::vector<Member> members_;
};

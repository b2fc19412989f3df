// A tab panel over NSTabView: one tab per caption, each with a page that shows while its tab is
// chosen (by a click on the tab or by Value). Controls appended to a page are placed, and answer
// Left and Top, in the panel's parent coordinates, as the window's other controls are, and join
// the window's controls.
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <memory>
#include <string>
#include <vector>

class TabPanel : public RectControl {
 public:
  explicit TabPanel(const std::vector<std::string>& captions);
  ~TabPanel() override;
  std::string typeName() const override { return "TabPanel"; }

  int PanelCount() const { return static_cast<int>(pages_.size()); }
  // OutOfBoundsException outside 0 ... PanelCount - 1.
  std::string Caption(int tab) const;
  // The chosen tab.
  int Value() const;
  void Value(int tab);

  // Puts the control on the page of `tab`; the panel's own place must be set first.
  // OutOfBoundsException for a tab outside the panel.
  void Append(int tab, const std::shared_ptr<RectControl>& control);
  void attachToWindow(::Window* window) override;

 private:
  void checkTab(int tab) const;
  // Where the pages' top-left corner lies in the panel's parent.
  Offset pageCorner() const;

  std::vector<id> pages_;
  std::vector<std::shared_ptr<RectControl>> children_;
};

// A segmented control over NSSegmentedControl. Each segment keeps its own enabled state; the control's
// Enabled applies on top of it, also to segments added later.
#pragma once

#include "platform/framework/RectControl.h"

#include <functional>
#include <string>
#include <vector>

class SegmentedControl : public RectControl {
 public:
  SegmentedControl();
  std::string typeName() const override { return "SegmentedControl"; }

  // A width of 0 sizes the segment to its label.
  void AddSegment(const std::string& label, int width = 0);
  int SegmentCount() const { return static_cast<int>(enabled_.size()); }
  std::string SegmentLabel(int index) const;
  void SegmentLabel(int index, const std::string& label);
  bool SegmentEnabled(int index) const;
  void SegmentEnabled(int index, bool enabled);
  bool SegmentSelected(int index) const;
  void SegmentSelected(int index, bool selected);

  std::function<void(int index)> Action;
  virtual void Event_Action(int index) {
    if (Action) Action(index);
  }
  void nativeAction() override;

 protected:
  void applyEnabled(bool enabled) override;

 private:
  void checkIndex(int index) const;
  void applySegment(int index);

  std::vector<bool> enabled_;
};

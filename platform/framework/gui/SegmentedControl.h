// A segmented control over NSSegmentedControl. Each segment keeps its own enabled state; the control's
// Enabled applies on top of it, also to segments added later.
#pragma once

#include "platform/framework/gui/RectControl.h"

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
  // The width given to a segment; 0 sizes it to its label.
  int SegmentWidth(int index) const;
  void SegmentWidth(int index, int width);
  bool SegmentEnabled(int index) const;
  void SegmentEnabled(int index, bool enabled);
  bool SegmentSelected(int index) const;
  void SegmentSelected(int index, bool selected);
  // The control as wide as its segments, each of automatic width as wide as its label in the
  // control's font.
  void SizeToFit();

  // How a click selects: one segment at a time, any number, or none (the segments act as push buttons).
  enum SelectionTypes { SelectOne = 0, SelectAny = 1, SelectNone = 2 };
  SelectionTypes SelectionType() const;
  void SelectionType(SelectionTypes type);
  // The platform's segment style: 0 automatic ... 6 small square.
  int MacControlStyle() const;
  void MacControlStyle(int style);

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
  void setSelected(int index, bool selected);

  std::vector<bool> enabled_;
  // The selection as the last click or assignment left it (GNUstep's tracking keeps no toggle state).
  std::vector<bool> selected_;
};

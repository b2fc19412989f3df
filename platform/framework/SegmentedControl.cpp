/*
 * Keeps each segment's own enabled flag in enabled_, whose size is also the segment count. What a
 * native segment shows is that flag combined with the control's Enabled, worked out in
 * applySegment whenever either side changes. Labels and selection are not stored here but read
 * back from the NSSegmentedControl.
 */
#include "platform/framework/SegmentedControl.h"

#include "platform/framework/ControlTarget.h"
#include "platform/framework/Exceptions.h"
#include "platform/objc/Strings.h"

SegmentedControl::SegmentedControl()
    : RectControl(NewControlView(objc::cls<"NSSegmentedControl">(), 60, 24)) {}

// Guards the accessors that take an index; with no segments, every index throws.
void SegmentedControl::checkIndex(int index) const {
  if (index < 0 || index >= SegmentCount()) throw OutOfBoundsException("segment index out of range");
}

void SegmentedControl::AddSegment(const std::string& label, int width) {
  // The index is taken before the flag is added: with two segments it is 2, and the native count
  // becomes 3.
  long index = SegmentCount();
  enabled_.push_back(true);
  objc::send<void, "setSegmentCount:">(Handle(), index + 1);
  objc::send<void, "setLabel:forSegment:">(Handle(), objc::string(label), index);
  if (width > 0) objc::send<void, "setWidth:forSegment:">(Handle(), static_cast<double>(width), index);
  applySegment(static_cast<int>(index));
}

std::string SegmentedControl::SegmentLabel(int index) const {
  checkIndex(index);
  return objc::text(objc::send<id, "labelForSegment:">(Handle(), static_cast<long>(index)));
}

void SegmentedControl::SegmentLabel(int index, const std::string& label) {
  checkIndex(index);
  objc::send<void, "setLabel:forSegment:">(Handle(), objc::string(label), static_cast<long>(index));
}

bool SegmentedControl::SegmentEnabled(int index) const {
  checkIndex(index);
  return enabled_[static_cast<std::size_t>(index)];
}

void SegmentedControl::SegmentEnabled(int index, bool enabled) {
  checkIndex(index);
  // The flag is kept even while the whole control is disabled, and counts again once the control
  // is enabled.
  enabled_[static_cast<std::size_t>(index)] = enabled;
  applySegment(index);
}

bool SegmentedControl::SegmentSelected(int index) const {
  checkIndex(index);
  return objc::send<BOOL, "isSelectedForSegment:">(Handle(), static_cast<long>(index)) != 0;
}

void SegmentedControl::SegmentSelected(int index, bool selected) {
  checkIndex(index);
  objc::send<void, "setSelected:forSegment:">(Handle(), static_cast<BOOL>(selected), static_cast<long>(index));
}

// Does no range check: enabled_ must already hold `index`, which is why AddSegment adds the flag
// first.
void SegmentedControl::applySegment(int index) {
  bool enabled = Enabled() && enabled_[static_cast<std::size_t>(index)];
  objc::send<void, "setEnabled:forSegment:">(Handle(), static_cast<BOOL>(enabled), static_cast<long>(index));
}

void SegmentedControl::applyEnabled(bool enabled) {
  RectControl::applyEnabled(enabled);
  for (int i = 0; i < SegmentCount(); ++i) applySegment(i);
}

void SegmentedControl::nativeAction() {
  Event_Action(static_cast<int>(objc::send<long, "selectedSegment">(Handle())));
}

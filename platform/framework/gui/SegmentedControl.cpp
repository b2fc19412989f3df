/*
 * Drives a native segmented control and keeps an enabled and a selected flag for each segment
 * beside it. The number of enabled flags is the segment count that index checks and loops go by,
 * so both vectors and the native count have to grow together, as they do in AddSegment. A click
 * arrives in nativeAction, which settles the native selection against the kept one before it
 * raises the event.
 */
#include "platform/framework/gui/SegmentedControl.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/mends/FocusRing.h"
#include "platform/objc/Strings.h"

#include <cmath>

extern "C" id NSFontAttributeName;

namespace {

constexpr double kLabelMargin = 16;

// GNUstep's segmented control shows no focus: ours draws the ring.
Class segmentedControlClass() {
  static const Class made = appkit::focusRingClass("GRSegmentedControl", "NSSegmentedControl");
  return made;
}

}  // namespace

SegmentedControl::SegmentedControl()
    : RectControl(NewControlView(segmentedControlClass(), 60, 24)) {}

void SegmentedControl::checkIndex(int index) const {
  if (index < 0 || index >= SegmentCount()) throw OutOfBoundsException("segment index out of range");
}

void SegmentedControl::AddSegment(const std::string& label, int width) {
  // Taken before the vectors grow, because SegmentCount is the size of enabled_: the first segment
  // gets index 0 and the native count becomes 1.
  long index = SegmentCount();
  enabled_.push_back(true);
  selected_.push_back(false);
  objc::send<void, "setSegmentCount:">(Handle(), index + 1);
  objc::send<void, "setLabel:forSegment:">(Handle(), objc::string(label), index);
  if (width > 0) objc::send<void, "setWidth:forSegment:">(Handle(), static_cast<double>(width), index);
  // A new segment starts enabled by itself, yet must appear disabled when the whole control is.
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

int SegmentedControl::SegmentWidth(int index) const {
  checkIndex(index);
  return static_cast<int>(std::lround(objc::send<double, "widthForSegment:">(Handle(), static_cast<long>(index))));
}

void SegmentedControl::SegmentWidth(int index, int width) {
  checkIndex(index);
  objc::send<void, "setWidth:forSegment:">(Handle(), static_cast<double>(width), static_cast<long>(index));
}

bool SegmentedControl::SegmentEnabled(int index) const {
  checkIndex(index);
  // This is the segment's own flag, which can be true while the control as a whole is disabled.
  return enabled_[static_cast<std::size_t>(index)];
}

void SegmentedControl::SegmentEnabled(int index, bool enabled) {
  checkIndex(index);
  enabled_[static_cast<std::size_t>(index)] = enabled;
  applySegment(index);
}

bool SegmentedControl::SegmentSelected(int index) const {
  checkIndex(index);
  return objc::send<BOOL, "isSelectedForSegment:">(Handle(), static_cast<long>(index)) != 0;
}

void SegmentedControl::SegmentSelected(int index, bool selected) {
  checkIndex(index);
  setSelected(index, selected);
}

// Writes both copies, since the next select-any click is judged by selected_ and not by the native
// state. Callers pass an index already known to be in range.
void SegmentedControl::setSelected(int index, bool selected) {
  selected_[static_cast<std::size_t>(index)] = selected;
  objc::send<void, "setSelected:forSegment:">(Handle(), static_cast<BOOL>(selected), static_cast<long>(index));
}

// GNUstep's own sizeToFit ignores the segments' widths (two segments of 30 fit in 8 points): the
// control takes the sum of the set widths, a segment of automatic width its label's width in the
// control's font and a margin (GNUstep then draws the segment that wide).
void SegmentedControl::SizeToFit() {
  id font = objc::send<id, "font">(Handle());
  id attributes = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), font, NSFontAttributeName);
  double width = 0;
  for (long index = 0; index < SegmentCount(); ++index) {
    double segment = objc::send<double, "widthForSegment:">(Handle(), index);
    if (segment <= 0) {
      id label = objc::send<id, "labelForSegment:">(Handle(), index);
      // A label 33.2 points wide gives 34 + 16 = 50. The result is set on the segment so that it
      // is drawn as wide as it was counted, and SegmentWidth answers 50 from then on.
      segment = std::ceil(objc::send<appkit::Size, "sizeWithAttributes:">(label, attributes).width) + kLabelMargin;
      objc::send<void, "setWidth:forSegment:">(Handle(), segment, index);
    }
    width += segment;
  }
  Width(static_cast<int>(std::ceil(width)));
}

// GNUstep's tracking mode and segment style are 4-byte enumerations.
SegmentedControl::SelectionTypes SegmentedControl::SelectionType() const {
  // The enumeration has the same values as the native tracking modes, so a cast converts in both
  // directions.
  return static_cast<SelectionTypes>(objc::send<int, "trackingMode">(objc::send<id, "cell">(Handle())));
}

void SegmentedControl::SelectionType(SelectionTypes type) {
  objc::send<void, "setTrackingMode:">(objc::send<id, "cell">(Handle()), static_cast<int>(type));
}

int SegmentedControl::MacControlStyle() const {
  return objc::send<int, "segmentStyle">(Handle());
}

void SegmentedControl::MacControlStyle(int style) {
  objc::send<void, "setSegmentStyle:">(Handle(), style);
}

void SegmentedControl::applySegment(int index) {
  bool enabled = Enabled() && enabled_[static_cast<std::size_t>(index)];
  objc::send<void, "setEnabled:forSegment:">(Handle(), static_cast<BOOL>(enabled), static_cast<long>(index));
}

void SegmentedControl::applyEnabled(bool enabled) {
  // Enabled has stored the new value by now, and applySegment reads it for each segment. Enabling
  // the control therefore leaves a segment disabled if its own flag is false.
  RectControl::applyEnabled(enabled);
  for (int i = 0; i < SegmentCount(); ++i) applySegment(i);
}

// GNUstep keeps every clicked segment selected whatever the tracking mode: a select-any click toggles
// the segment it was on, a select-none click leaves none selected; the handler sees the states after.
void SegmentedControl::nativeAction() {
  // Read before anything changes: a select-none click clears the selection below, and the event
  // still has to name the segment.
  const int index = static_cast<int>(objc::send<long, "selectedSegment">(Handle()));
  const SelectionTypes type = SelectionType();
  // The toggle needs the state from before the click, so it runs before the loop copies the native
  // states over it. With segments 0 and 2 selected, a click on 2 finds selected_[2] true and
  // deselects it, while 0 stays selected; a click on 1 finds false and selects it.
  if (type == SelectAny && index >= 0 && index < SegmentCount())
    setSelected(index, !selected_[static_cast<std::size_t>(index)]);
  for (int i = 0; i < SegmentCount(); ++i)
    if (type == SelectNone) setSelected(i, false);
    else selected_[static_cast<std::size_t>(i)] = SegmentSelected(i);
  Event_Action(index);
}

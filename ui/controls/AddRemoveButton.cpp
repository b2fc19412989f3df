/*
 * Maps the two segments to named add and remove states, events and images. Clicks arrive by
 * segment index and leave as one of two events, while enabled states and images go through the
 * framework's segment calls. Reading a state or showing an image needs the control to be owned by
 * a shared_ptr.
 */
#include "ui/controls/AddRemoveButton.h"

#include "native/core/SegmentedControlExtension.h"
#include "native/graphics/NSImage.h"

#include <memory>

namespace {

constexpr int kAdd = 0, kRemove = 1;

}  // namespace

bool AddRemoveButton::enabledFor(int segment) const {
  // The extension takes a pointer to a non-const control, so the const is cast away just to read
  // the state.
  auto self = std::static_pointer_cast<SegmentedControl>(std::const_pointer_cast<Control>(shared_from_this()));
  return SegmentedControlExtension::EnabledForSegment(self, segment);
}

// Through the framework's segment state, which the control's own Enabled applies on top of.
void AddRemoveButton::enabledFor(int segment, bool enabled) {
  if (segment < SegmentCount()) SegmentEnabled(segment, enabled);
}

bool AddRemoveButton::AddEnabled() const { return enabledFor(kAdd); }
void AddRemoveButton::AddEnabled(bool enabled) { enabledFor(kAdd, enabled); }
bool AddRemoveButton::RemoveEnabled() const { return enabledFor(kRemove); }
void AddRemoveButton::RemoveEnabled(bool enabled) { enabledFor(kRemove, enabled); }

// An index other than these two raises nothing.
void AddRemoveButton::Event_Action(int index) {
  if (index == kAdd) Event_ActionAdd();
  else if (index == kRemove) Event_ActionRemove();
}

bool AddRemoveButton::Event_ConstructContextualMenu(MenuItem&, int, int) { return false; }
bool AddRemoveButton::Event_ContextualMenuAction(MenuItem&) { return false; }

std::shared_ptr<Cocoa::NSImage> AddRemoveButton::segmentImage(int segment) const {
  return segment == kAdd ? Cocoa::NSImage::AddTemplate() : Cocoa::NSImage::RemoveTemplate();
}

// The image alone, marked as a template; a segment whose image the platform lacks keeps a sign.
void AddRemoveButton::showImage(int segment) {
  if (segment >= SegmentCount()) return;
  auto self = std::static_pointer_cast<SegmentedControl>(shared_from_this());
  auto image = segmentImage(segment);
  if (!image) return SegmentedControlExtension::LabelForSegment(self, segment, segment == kAdd ? "+" : "-");
  SegmentedControlExtension::ImageForSegment(self, segment, image);
  // Set on the image read back from the segment, so it must follow the assignment above.
  SegmentedControlExtension::ImageForSegment(self, segment)->Template(true);
  SegmentedControlExtension::LabelForSegment(self, segment, "");
}

void AddRemoveButton::Event_Open() {
  showImage(kAdd);
  showImage(kRemove);
  // Comes before the base's Open, so that a handler there can enable removing and have it last.
  RemoveEnabled(false);
  SegmentedControl::Event_Open();
}

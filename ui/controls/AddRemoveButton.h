// The two-segment add and remove button of a list: segment 0 adds, segment 1 removes. It shows the
// platform's add and remove images (or "+" and "-" where the platform has no such image), reports a
// click as ActionAdd or ActionRemove, and offers no contextual menu. The embedding window makes the
// two segments before the control opens.
#pragma once

#include "platform/framework/gui/SegmentedControl.h"

#include <functional>
#include <memory>

namespace Cocoa {
class NSImage;
}

class AddRemoveButton : public SegmentedControl {
 public:
  std::string typeName() const override { return "AddRemoveButton"; }

  // The segments' enabled states; assigning before a segment exists changes nothing.
  bool AddEnabled() const;
  void AddEnabled(bool enabled);
  bool RemoveEnabled() const;
  void RemoveEnabled(bool enabled);

  std::function<void()> ActionAdd;
  std::function<void()> ActionRemove;
  virtual void Event_ActionAdd() {
    if (ActionAdd) ActionAdd();
  }
  virtual void Event_ActionRemove() {
    if (ActionRemove) ActionRemove();
  }

  void Event_Action(int index) override;
  bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
  bool Event_ContextualMenuAction(MenuItem& item) override;
  // Images on both segments, the remove segment disabled, then Open.
  void Event_Open() override;

 protected:
  // The platform's add (segment 0) or remove (segment 1) image; nullptr when it has none.
  virtual std::shared_ptr<Cocoa::NSImage> segmentImage(int segment) const;

 private:
  bool enabledFor(int segment) const;
  void enabledFor(int segment, bool enabled);
  void showImage(int segment);
};

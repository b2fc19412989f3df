/*
 * Derives the visibility of each appended control from three conditions: the panel is shown, the
 * control's page is current, and the control was visible when appended.
 */
#include "platform/framework/gui/PagePanel.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/RectControl.h"

PagePanel::PagePanel(int panelCount) : panelCount_(panelCount) {
  if (panelCount < 1) throw OutOfBoundsException("a page panel has at least one page");
}

void PagePanel::checkPage(int page) const {
  if (page < 0 || page >= panelCount_) throw OutOfBoundsException("no such page");
}

void PagePanel::Value(int page) {
  checkPage(page);
  value_ = page;
  apply();
}

void PagePanel::Visible(bool visible) {
  visible_ = visible;
  apply();
}

void PagePanel::Append(int page, const std::shared_ptr<RectControl>& control) {
  checkPage(page);
  if (!control) throw NilObjectException("no control to append");
  // The control's own visibility is recorded before the next line overwrites it; in the other
  // order, a control appended to a hidden page would never show.
  members_.push_back({page, control, control->Visible()});
  control->Visible(visible_ && page == value_ && members_.back().shown);
}

void PagePanel::apply() {
  for (const Member& m : members_) m.control->Visible(visible_ && m.page == value_ && m.shown);
}

// The list's splitter: a strip along its right edge that resizes it within MinWidth .. MaxWidth and
// moves the attached controls with its edge, and the width kept under PrefName.
#include "ui/controls/SuperListbox.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "platform/framework/gui/ContainerControl.h"
#include "platform/framework/gui/MouseCursor.h"

#include <algorithm>

bool SuperListbox::inSplitter(int x, int y) const { return x > Width() - 4 && x < Width() && y > 0 && y < Height(); }

bool SuperListbox::Event_MouseDown(int x, int y) {
  if (Enabled() && Visible() && Resizable && inSplitter(x, y)) {
    mXAnchor = x;
    UpdateControls();
    return true;
  }
  return Listbox::Event_MouseDown(x, y);
}

void SuperListbox::Event_MouseMove(int x, int y) {
  if (Resizable) MouseCursor(inSplitter(x, y) ? Cursors::SplitterEastWest() : nullptr);
  Listbox::Event_MouseMove(x, y);
}

void SuperListbox::Event_MouseDrag(int x, int y) {
  if (mXAnchor >= 0 && Resizable) Drag(x - mXAnchor);
  Listbox::Event_MouseDrag(x, y);
}

void SuperListbox::Event_MouseUp(int x, int y) {
  if (Resizable) {
    mXAnchor = -1;
    LastWidth = Width();
    UpdateControls();
  }
  Listbox::Event_MouseUp(x, y);
}

// Every step sets the width afresh from LastWidth, a change of 0 included, so a drag back to where it
// started, or into a bound, puts the list and its controls there.
void SuperListbox::Drag(int delta) {
  if (!Enabled()) return;
  if (LastWidth + delta < MinWidth) delta = MinWidth - LastWidth;
  if (LastWidth + delta > MaxWidth) delta = MaxWidth - LastWidth;
  VerticalDrag(delta);
  if (delta != 0) Event_Moved(delta);
}

void SuperListbox::VerticalDrag(int delta) {
  Width(LastWidth + delta);
  for (auto& [control, snapshot] : mAttachedControls) {
    control->Left(snapshot.Left + delta);
    if (std::find(mCtrlsToMove.begin(), mCtrlsToMove.end(), control) == mCtrlsToMove.end())
      control->Width(snapshot.Width - delta);
  }
}

void SuperListbox::AttachControl(const std::shared_ptr<RectControl>& control, bool moveOnly) {
  if (moveOnly) mCtrlsToMove.push_back(control);
  Snapshot snapshot{control->Left(), control->Width()};
  auto found = std::find_if(mAttachedControls.begin(), mAttachedControls.end(),
                            [&](const auto& entry) { return entry.first == control; });
  if (found != mAttachedControls.end()) found->second = snapshot;
  else mAttachedControls.emplace_back(control, snapshot);
}

void SuperListbox::Attach(const std::shared_ptr<ContainerControl>& container, bool moveOnly) {
  if (moveOnly) mCtrlsToMove.push_back(container);
  AttachControl(container, false);
}

void SuperListbox::UpdateControls() {
  for (auto& [control, snapshot] : mAttachedControls) snapshot = Snapshot{control->Left(), control->Width()};
}

void SuperListbox::Event_Open() {
  Listbox::Event_Open();
  LastWidth = Width();
  if (!PrefName.empty() && Resizable) {
    int stored = AppSettings::Prefs().Value(PrefName, Width()).IntegerValue();
    Drag(stored - Width());
    LastWidth = Width();
  }
}

void SuperListbox::Event_Close() {
  if (!PrefName.empty()) AppSettings::Prefs().Value(PrefName) = Width();
  Listbox::Event_Close();
}

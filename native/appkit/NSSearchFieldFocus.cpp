// The search field's place in its window's tab order, and its focus request.
#include "native/appkit/NSSearchField.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"

#include <algorithm>

namespace Cocoa {

std::vector<std::shared_ptr<RectControl>> NSSearchField::RectControls() const {
  std::vector<std::shared_ptr<RectControl>> controls;
  const ::Window* window = Window();
  if (window == nullptr) return controls;
  for (int index = 0; index < window->ControlCount(); ++index)
    if (auto control = std::dynamic_pointer_cast<RectControl>(window->Control(index))) controls.push_back(control);
  return controls;
}

std::vector<std::shared_ptr<RectControl>> NSSearchField::TabList(
    const std::vector<std::shared_ptr<RectControl>>& controls) {
  std::vector<std::shared_ptr<RectControl>> stops;
  std::copy_if(controls.begin(), controls.end(), std::back_inserter(stops),
               [](const auto& control) { return control->TabStop; });
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a->TabIndex < b->TabIndex; });
  return stops;
}

bool NSSearchField::moveFocus(int step) {
  const auto stops = TabList(RectControls());
  // The field's place is the first stop with its TabIndex, whichever control that is.
  auto place = std::find_if(stops.begin(), stops.end(), [this](const auto& c) { return c->TabIndex == TabIndex; });
  if (place == stops.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  stops[static_cast<std::size_t>((place - stops.begin() + step + count) % count)]->SetFocus();
  return true;
}

bool NSSearchField::InsertTab() { return moveFocus(1); }
bool NSSearchField::InsertBackTab() { return moveFocus(-1); }

void NSSearchField::SetFocus() {
  const ::Window* window = TrueWindow();
  if (window == nullptr) throw NilObjectException("SetFocus: the search field is in no window");
  if (id() == nullptr) return;
  // GNUstep makes a view outside the window (a field of a hidden toolbar) its first responder, and
  // keeps pointing at it once it is gone.
  if (objc::send<::id, "window">(id()) != window->Handle()) return;
  // A field whose editing has the keyboard has the focus: GNUstep refuses to make such a field the
  // first responder again.
  ::id editor = objc::send<::id, "currentEditor">(id());
  const bool focused = editor != nullptr && objc::send<::id, "firstResponder">(window->Handle()) == editor;
  if ((focused || objc::send<BOOL, "makeFirstResponder:">(window->Handle(), id()) != 0) && GotFocus) GotFocus();
}

}  // namespace Cocoa

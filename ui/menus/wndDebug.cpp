/*
 * Builds a scratch window in two steps, the frame and then its controls. Cancel is the one button
 * given an Action, and that handler refreshes the application's Recent menu and leaves the window
 * open.
 */
#include "ui/menus/wndDebug.h"

#include "engine/EngineApp.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PushButton.h"
#include "ui/controls/ImplicitWindow.h"

namespace {

// The buttons share one row and size, so callers pass just the left edge. Steps of 92 (168, 260,
// 352) leave gaps of 12, and the group runs from 168 to 432, centred in the 600-wide window.
std::shared_ptr<PushButton> button(const std::string& caption, int left) {
  auto made = std::make_shared<PushButton>(caption);
  made->SetBounds(left, 78, 80, 20);
  return made;
}

}  // namespace

wndDebug::wndDebug() {
  Layout();
  CreateControls();
}

std::shared_ptr<wndDebug> wndDebug::Implicit() { return ImplicitWindow<wndDebug>(); }

void wndDebug::Layout() {
  Title("Developers Playground");
  Width(600);
  Height(400);
  MinWidth(64);
  MinHeight(64);
  MaxWidth(32000);
  MaxHeight(32000);
  Resizeable(true);
  CloseButton(true);
  Placement = PlacementParentScreen;
  MinimizeButton(true);
}

void wndDebug::CreateControls() { _CreateControls0(); }

void wndDebug::_CreateControls0() {
  btnCancel_ = button("Cancel", 168);
  // Makes Escape press this button, as Default below does for Return with OK.
  btnCancel_->Cancel(true);
  btnCancel_->Action = [this] { btnCancel_Action(); };
  AddControl(btnCancel_);
  btnOkay_ = button("OK", 260);
  btnOkay_->Default(true);
  AddControl(btnOkay_);
  btnButton_ = button("Button", 352);
  AddControl(btnButton_);
  lblArray_ = std::make_shared<Label>(
      "Use this window as your personal playground to test out new functions and developer only methods! Press "
      "Alt+H (the Help menu with Alt held) and choose Debug.");
  lblArray_->SetBounds(20, 20, 560, 46);
  AddControl(lblArray_);
}

void wndDebug::btnCancel_Action() { EngineApp::Current().UpdateRecentMenu(); }

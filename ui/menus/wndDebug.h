// The developers' window: a label and three buttons to wire trial code to. Cancel (or Escape)
// rebuilds the status menu's Recent submenu; OK and Button do nothing.
#pragma once

#include "platform/framework/gui/Window.h"

#include <memory>

class Label;
class PushButton;

class wndDebug : public Window {
 public:
  wndDebug();
  // The open developer window, or a new one.
  static std::shared_ptr<wndDebug> Implicit();

  std::shared_ptr<PushButton> btnCancel() const { return btnCancel_; }
  std::shared_ptr<PushButton> btnOkay() const { return btnOkay_; }
  std::shared_ptr<PushButton> btnButton() const { return btnButton_; }
  std::shared_ptr<Label> lblArray() const { return lblArray_; }

 protected:
  // Rebuilds the Recent submenu of the application's status menu.
  virtual void btnCancel_Action();

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();

  std::shared_ptr<PushButton> btnCancel_;
  std::shared_ptr<PushButton> btnOkay_;
  std::shared_ptr<PushButton> btnButton_;
  std::shared_ptr<Label> lblArray_;
};

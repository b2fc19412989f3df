// A push button over NSButton.
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <functional>
#include <string>

class PushButton : public RectControl {
 public:
  explicit PushButton(const std::string& caption = "");
  std::string typeName() const override { return "PushButton"; }

  std::string Caption() const;
  void Caption(const std::string& caption);
  // The window's default button answers Return, its cancel button Escape (their key equivalents).
  bool Default() const;
  void Default(bool isDefault);
  bool Cancel() const;
  void Cancel(bool isCancel);
  // Clicks the button as a person would.
  void Push();

  std::function<void()> Action;
  virtual void Event_Action() {
    if (Action) Action();
  }
  void nativeAction() override { Event_Action(); }
};

// The base of every control a window holds, with or without a rectangle on the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

class Window;

class Control : public std::enable_shared_from_this<Control> {
 public:
  Control() = default;
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The window holding the control (nullptr before it is placed).
  ::Window* Window() const { return window_; }
  ::Window* TrueWindow() const { return window_; }
  // The framework's name of the control's class.
  virtual std::string typeName() const { return "Control"; }

  std::string Name;

  std::function<void()> Open;
  std::function<void()> Close;
  virtual void Event_Open() {
    if (Open) Open();
  }
  virtual void Event_Close() {
    if (Close) Close();
  }

  // Set by the window that takes the control.
  virtual void attachToWindow(::Window* window) { window_ = window; }

 private:
  ::Window* window_ = nullptr;
};

// The feedback window. For now it shows its title and, for an error report, the report's text.
#pragma once

#include "platform/framework/RuntimeException.h"
#include "platform/framework/Window.h"

#include <memory>
#include <string>

class TextArea;

class wndFeedback : public Window {
 public:
  wndFeedback();
  // The open feedback window, or a new one.
  static std::shared_ptr<wndFeedback> Implicit();

  // Turns the form into an error report on `error`, raised at `location`.
  void AddErrorLog(const RuntimeException& error, const std::string& location);
  std::string ReportText() const;

 private:
  std::shared_ptr<TextArea> report_;
};

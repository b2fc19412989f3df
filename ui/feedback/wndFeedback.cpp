#include "ui/feedback/wndFeedback.h"

#include "common/Helpers.h"
#include "platform/framework/TextArea.h"
#include "ui/controls/ImplicitWindow.h"
#include "ui/menus/MenuItemTexts.h"

wndFeedback::wndFeedback() : report_(std::make_shared<TextArea>()) {
  Title(HelpMenuItemSendFeedback::LocalizedText());
  Width(520);
  Height(380);
  report_->Left(12);
  report_->Top(12);
  report_->Width(496);
  report_->Height(356);
  report_->ReadOnly(true);
  AddControl(report_);
}

std::shared_ptr<wndFeedback> wndFeedback::Implicit() { return ImplicitWindow<wndFeedback>(); }

void wndFeedback::AddErrorLog(const RuntimeException& error, const std::string& location) {
  std::string text = "Type: " + Helpers::TypeOfException(error) + "\nError number: " +
                     std::to_string(error.ErrorNumber()) + "\nMessage: " + error.Message() +
                     "\nLocation: " + location + "\n\nStack:\n";
  for (const auto& frame : Helpers::CleanStack(&error)) text += frame + "\n";
  text += "\nLog:\n";
  for (const auto& line : Helpers::LogMessages()) text += line + "\n";
  report_->Text(text);
}

std::string wndFeedback::ReportText() const { return report_->Text(); }

// The feedback form: the kind of message, a star rating (feedback only), an e-mail address, a
// description and whether the machine profile goes along; Send hands the report to the user's mail
// program as a mail link. As an error report (AddErrorLog) it is fixed to a bug report and carries
// the error. 600 wide; it opens collapsed at 378 high, and its disclosure triangle shows the System
// and Error tabs below at 573. Everything is built while the window is constructed.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "platform/framework/gui/Window.h"
#include "ui/feedback/FeedbackReport.h"

#include <memory>
#include <string>

class CanvasLogo;
class CheckBox;
class DisclosureTriangle;
class Label;
class LabelFor;
class PopupMenu;
class PushButton;
class RatingCanvas;
class TabPanel;
class TextArea;
class TextField;

class wndFeedback : public Window {
 public:
  static constexpr int kExpandedHeight = 573, kCollapsedHeight = 378;

  static constexpr LocalizableText kWindowTitle{"wndFeedback.kWindowTitle", "Feedback"};
  static constexpr LocalizableText kFeedbackForm{"wndFeedback.kFeedbackForm", "Feedback Form"};
  static constexpr LocalizableText kDescription{
      "wndFeedback.kDescription",
      "Please provide a detailed description of your problem, suggestion, bug-report or question before sending "
      "your feedback."};
  static constexpr LocalizableText kSendAnonymousSystemProfile{"wndFeedback.kSendAnonymousSystemProfile",
                                                               "Send anonymous system profile"};
  static constexpr LocalizableText kTypeFeedback{"wndFeedback.kTypeFeedback", "Feedback"};
  static constexpr LocalizableText kTypeBugReport{"wndFeedback.kTypeBugReport", "Bug-Report"};
  static constexpr LocalizableText kTypeSupport{"wndFeedback.kTypeSupport", "Support Request"};
  static constexpr LocalizableText kButtonSendReport{"wndFeedback.kButtonSendReport", "Send Report"};
  static constexpr LocalizableText kButtonSendFeedback{"wndFeedback.kButtonSendFeedback", "Send Feedback"};
  static constexpr LocalizableText kButtonSendRequest{"wndFeedback.kButtonSendRequest", "Send Request"};
  static constexpr LocalizableText kSystem{"wndFeedback.kSystem", "System"};
  static constexpr LocalizableText kError{"wndFeedback.kError", "Error"};
  static constexpr LocalizableText kRateThisApp{"wndFeedback.kRateThisApp", "Rate this application"};
  static constexpr LocalizableText kDescriptionError{
      "wndFeedback.kDescriptionError",
      "This application has experienced an error, please write a detailed description of what you where doing "
      "before the error occurred."};
  // Told when no mail program could take the report; the report is on the clipboard then.
  static constexpr LocalizableText kMailNotOpened{
      "wndFeedback.kMailNotOpened",
      "No mail program could be opened for the report. The report has been copied to the clipboard: please paste "
      "it into a message to"};

  wndFeedback();
  // The open feedback window, or a new one (not shown).
  static std::shared_ptr<wndFeedback> Implicit();

  // The report pieces in markup: the machine and settings sections (set once, while the window is
  // built) and the error section (set by AddErrorLog).
  std::string pInfoSystem;
  std::string pInfoError;
  std::string pInfoSettings;

  // Makes the form a bug report on `error` (nullptr: the form only) caught at `location` ("" for none);
  // a second call replaces the first error.
  void AddErrorLog(const RuntimeException* error, const std::string& location);
  void AddErrorLog(const RuntimeException& error, const std::string& location) { AddErrorLog(&error, location); }

  // The caption labels 0 (heading), 1 (instructions), 6 (description) and 7 (e-mail).
  std::shared_ptr<Label> lblArray(int index) const;
  std::shared_ptr<CanvasLogo> cvsLogo() const { return cvsLogo_; }
  std::shared_ptr<PopupMenu> popFeedbackType() const { return popFeedbackType_; }
  std::shared_ptr<TextField> edtEmail() const { return edtEmail_; }
  std::shared_ptr<TextArea> edtDescription() const { return edtDescription_; }
  std::shared_ptr<CheckBox> chkSendSystemProfile() const { return chkSendSystemProfile_; }
  std::shared_ptr<RatingCanvas> cvsRating() const { return cvsRating_; }
  std::shared_ptr<PushButton> btnSend() const { return btnSend_; }
  std::shared_ptr<TabPanel> tabLog() const { return tabLog_; }
  std::shared_ptr<TextArea> edtSystemSettings() const { return edtSystemSettings_; }
  std::shared_ptr<TextArea> edtErrorLog() const { return edtErrorLog_; }
  std::shared_ptr<PushButton> btnCancel() const { return btnCancel_; }
  std::shared_ptr<DisclosureTriangle> dtMoreInfo() const { return dtMoreInfo_; }
  std::shared_ptr<LabelFor> lblForRating() const { return lblForRating_; }

  // Title, type Feedback and the collapsed height; once per window, while it is built.
  void Event_Open() override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void AddMenuHandlers();

  // The type rule: the Send caption by type; the rating row only for feedback.
  void popFeedbackType_Change();
  void btnSend_Action();
  void edtSystemSettings_Open();
  void btnCancel_Action();
  // The disclosure rule: 573 high expanded, 378 collapsed.
  void dtMoreInfo_Action();
  bool _FileClose_Action();
  // Hides the window and hands the report to the mail program, then closes the window; when no mail
  // program can be opened, the report goes to the clipboard, the user is told and the window stays.
  void SendMail();

  FeedbackReport::MachineFacts machineFacts();
  FeedbackReport::Form form() const;

  bool opened_ = false;
  std::shared_ptr<CanvasLogo> cvsLogo_;
  std::shared_ptr<Label> lblHeading_, lblInstructions_, lblDescription_, lblEmail_;
  std::shared_ptr<PopupMenu> popFeedbackType_;
  std::shared_ptr<TextField> edtEmail_;
  std::shared_ptr<TextArea> edtDescription_;
  std::shared_ptr<CheckBox> chkSendSystemProfile_;
  std::shared_ptr<RatingCanvas> cvsRating_;
  std::shared_ptr<PushButton> btnSend_;
  std::shared_ptr<TabPanel> tabLog_;
  std::shared_ptr<TextArea> edtSystemSettings_, edtErrorLog_;
  std::shared_ptr<PushButton> btnCancel_;
  std::shared_ptr<DisclosureTriangle> dtMoreInfo_;
  std::shared_ptr<LabelFor> lblForRating_;
};

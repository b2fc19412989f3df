/*
 * Builds the whole feedback window inside the constructor and ties its controls to small handlers.
 * Layout sets size and style, the controls are created while the window has its expanded height,
 * and Event_Open then settles the title, type and collapsed height. Afterwards the type menu
 * drives the Send caption and the rating row, the triangle drives the height, and Cancel and the
 * FileClose command both close the window. The flag opened_ keeps later openings from resetting
 * the type and height.
 */
#include "ui/feedback/wndFeedback.h"

#include "app/AppSettings.h"
#include "app/Keywords.h"
#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/gui/DisclosureTriangle.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/TabPanel.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/TextField.h"
#include "ui/controls/CanvasLogo.h"
#include "ui/controls/ImplicitWindow.h"
#include "ui/controls/LabelFor.h"
#include "ui/controls/Placed.h"
#include "ui/feedback/RatingCanvas.h"

namespace {

constexpr int kWidth = 600;

std::shared_ptr<Label> caption(const std::string& text, int left, int top, int width, int height, int tabIndex,
                               int alignment) {
  auto label = placed(std::make_shared<Label>(text), left, top, width, height, tabIndex);
  label->TextAlign(alignment);
  return label;
}

// Both report areas take the same place because each goes on its own tab page. They run from 416
// to 533, inside the panel that spans 378 to 553.
std::shared_ptr<TextArea> reportArea() {
  auto area = placed(std::make_shared<TextArea>(), 40, 416, 520, 117, 0);
  area->ReadOnly(true);
  return area;
}

}  // namespace

wndFeedback::wndFeedback() {
  Layout();
  CreateControls();
  AddMenuHandlers();
  edtSystemSettings_Open();
  // Comes last because it uses the type menu, the Send button and the rating row. Called from a
  // constructor, it runs this class's version even when a subclass object is being built.
  Event_Open();
}

std::shared_ptr<wndFeedback> wndFeedback::Implicit() { return ImplicitWindow<wndFeedback>(); }

void wndFeedback::Layout() {
  Title(kWindowTitle());
  Width(kWidth);
  Height(kExpandedHeight);
  Resizeable(false);
  CloseButton(true);
  Placement = PlacementParentScreen;
  MinimizeButton(true);
}

void wndFeedback::CreateControls() { _CreateControls0(); }

void wndFeedback::_CreateControls0() {
  cvsLogo_ = placed(std::make_shared<CanvasLogo>(), 20, 20, 128, 128, 0);
  cvsLogo_->Transparent(true);
  cvsLogo_->TabStop = false;
  AddControl(cvsLogo_);

  lblHeading_ = caption(kFeedbackForm(), 160, 20, 420, 28, 1, Label::AlignDefault);
  lblHeading_->TextSize(24);
  AddControl(lblHeading_);
  lblInstructions_ = caption(kDescription(), 160, 60, 420, 54, 2, Label::AlignDefault);
  AddControl(lblInstructions_);

  popFeedbackType_ = placed(std::make_shared<PopupMenu>(), 160, 126, 200, 20, 3);
  // The row order is a contract: popFeedbackType_Change and FeedbackReport::Form::typeIndex both
  // take 0 as feedback, 1 as support request and 2 as bug report.
  for (const auto& text : {kTypeFeedback(), kTypeSupport(), kTypeBugReport()}) popFeedbackType_->AddRow(text);
  popFeedbackType_->ListIndex(0);
  popFeedbackType_->Change = [this] { popFeedbackType_Change(); };
  AddControl(popFeedbackType_);

  edtEmail_ = placed(std::make_shared<TextField>(), 160, 160, 200, 22, 4);
  edtEmail_->CueText("name@example.org");
  edtEmail_->AutomaticallyCheckSpelling(false);
  AddControl(edtEmail_);

  edtDescription_ = placed(std::make_shared<TextArea>(), 160, 194, 420, 100, 5);
  edtDescription_->AutomaticallyCheckSpelling(true);
  AddControl(edtDescription_);

  chkSendSystemProfile_ = placed(std::make_shared<CheckBox>(kSendAnonymousSystemProfile()), 160, 306, 288, 20, 6);
  chkSendSystemProfile_->Value(true);
  AddControl(chkSendSystemProfile_);

  // The width of 120 is five stars of RatingCanvas::kCellWidth, 24 each; a narrower canvas would
  // have no room for the last ones.
  cvsRating_ = placed(std::make_shared<RatingCanvas>(), 460, 160, 120, 20, 7);
  cvsRating_->Transparent(true);
  cvsRating_->TabStop = false;
  cvsRating_->Rating(0);
  AddControl(cvsRating_);

  btnSend_ = placed(std::make_shared<PushButton>(kButtonSendFeedback()), 430, 338, 150, 20, 9);
  btnSend_->Default(true);
  btnSend_->Action = [this] { btnSend_Action(); };
  AddControl(btnSend_);

  // The top edge, 378, equals kCollapsedHeight, so the collapsed window ends exactly where the
  // panel starts. Moving one means changing the other.
  tabLog_ = placed(std::make_shared<TabPanel>(std::vector<std::string>{kSystem(), kError()}), 20, 378, 560, 175, 10);
  AddControl(tabLog_);
  edtSystemSettings_ = reportArea();
  // Page numbers count from 0 in the order of the captions given to the panel: System, then Error.
  tabLog_->Append(0, edtSystemSettings_);
  edtErrorLog_ = reportArea();
  tabLog_->Append(1, edtErrorLog_);

  // Created after Send but given the tab index before it, 8 against 9, so the tab order follows
  // the buttons from left to right.
  btnCancel_ = placed(std::make_shared<PushButton>(Keywords::Dialog::Buttons::kCancel()), 338, 338, 80, 20, 8);
  btnCancel_->Cancel(true);
  btnCancel_->Action = [this] { btnCancel_Action(); };
  AddControl(btnCancel_);

  dtMoreInfo_ = placed(std::make_shared<DisclosureTriangle>(), 20, 341, 18, 18, 12);
  dtMoreInfo_->Action = [this] { dtMoreInfo_Action(); };
  AddControl(dtMoreInfo_);

  lblEmail_ = caption(Keywords::kEmail(), 20, 161, 128, 20, 14, Label::AlignCenter);
  AddControl(lblEmail_);
  lblDescription_ = caption(Keywords::kDescription(), 20, 194, 128, 20, 15, Label::AlignCenter);
  AddControl(lblDescription_);

  lblForRating_ = placed(std::make_shared<LabelFor>(kRateThisApp()), 372, 127, 208, 20, 16);
  lblForRating_->TextAlign(Label::AlignCenter);
  AddControl(lblForRating_);
}

void wndFeedback::AddMenuHandlers() {
  AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

// The numbering has gaps: 2 to 5, like any index outside the four cases, end in the exception.
std::shared_ptr<Label> wndFeedback::lblArray(int index) const {
  switch (index) {
    case 0: return lblHeading_;
    case 1: return lblInstructions_;
    case 6: return lblDescription_;
    case 7: return lblEmail_;
  }
  throw OutOfBoundsException("lblArray has no member " + std::to_string(index));
}

// The framework raises Open again at each first Show; the opening belongs to the construction only.
void wndFeedback::Event_Open() {
  // Without this guard the first Show would set the type back to Feedback and collapse the window,
  // undoing a bug report prepared before the window was shown.
  if (!opened_) {
    opened_ = true;
    Title("Gullrake " + AppSettings::PrettyVersion() + " " + kWindowTitle());
    popFeedbackType_->ListIndex(0);
    // Called directly, so that the caption and the rating row match row 0 whether or not setting
    // ListIndex raises Change.
    popFeedbackType_Change();
    Height(kCollapsedHeight);
  }
  Window::Event_Open();
}

void wndFeedback::popFeedbackType_Change() {
  // An index outside 0 to 2, such as no selection, keeps the present caption, and the test below
  // then hides the rating row.
  switch (popFeedbackType_->ListIndex()) {
    case 0: btnSend_->Caption(kButtonSendFeedback()); break;
    case 1: btnSend_->Caption(kButtonSendRequest()); break;
    case 2: btnSend_->Caption(kButtonSendReport()); break;
  }
  const bool feedback = popFeedbackType_->ListIndex() == 0;
  cvsRating_->Visible(feedback);
  lblForRating_->Visible(feedback);
}

// The tab panel itself is not hidden. At 378 it lies just below the window's lower edge; at 573 it
// shows in full, with 573 - 553 = 20 points beneath it.
void wndFeedback::dtMoreInfo_Action() { Height(dtMoreInfo_->Value() ? kExpandedHeight : kCollapsedHeight); }

void wndFeedback::btnSend_Action() { SendMail(); }

void wndFeedback::btnCancel_Action() { Close(); }

bool wndFeedback::_FileClose_Action() {
  Close();
  return true;
}

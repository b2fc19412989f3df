/*
 * Builds the About window in code: the constructor sets the frame, creates the controls and then
 * registers the File > Close handler. Fixed texts are set as each control is made, while the
 * version and the credits are filled in by Open handlers through the virtual prettyVersion and
 * credits. The background canvas hands its painting to Event_Paint, and the controls over it are
 * made transparent where the gradient has to show.
 */
#include "ui/menus/wndAbout.h"

#include "app/AppSettings.h"
#include "app/Credits.h"
#include "common/ColorLib.h"
#include "common/GraphicExtensions.h"
#include "native/core/TextAreaExtension.h"
#include "platform/framework/gui/Canvas.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/TextArea.h"
#include "ui/controls/CanvasLogo.h"
#include "ui/controls/ImplicitWindow.h"
#include "ui/controls/LinkLabelCanvas.h"
#include "ui/menus/MenuItemAbout.h"

namespace {

// Shared by the window's size, its minimum size and the background canvas, so the three stay
// equal. The control positions are literals worked out for this size: the credits end at 184 + 268
// = 452, which leaves a margin of 20.
constexpr int kWidth = 472, kHeight = 256;
constexpr Color kDarkGrey{0x42, 0x42, 0x42, 0}, kGrey{0x7F, 0x7F, 0x7F, 0};

// Takes and returns the shared pointer with its concrete type kept, so a control can be made,
// placed and stored in one expression.
template <class C>
std::shared_ptr<C> placed(std::shared_ptr<C> control, int left, int top, int width, int height) {
  control->SetBounds(left, top, width, height);
  return control;
}

std::shared_ptr<Label> label(int left, int top, int width, int height, double size, Color color) {
  auto made = placed(std::make_shared<Label>(), left, top, width, height);
  made->TextSize(size);
  made->TextColor(color);
  made->TextAlign(Label::AlignLeft);
  return made;
}

// The links use the same left edge and width as the logo and the name above them, so just the top
// differs between the two.
std::shared_ptr<LinkLabelCanvas> link(int top, const std::string& text, const std::string& url, bool email) {
  auto made = placed(std::make_shared<LinkLabelCanvas>(), 20, top, 152, 20);
  made->Text = text;
  made->URL = url;
  made->email = email;
  made->Transparent(true);
  return made;
}

}  // namespace

wndAbout::wndAbout() {
  Layout();
  CreateControls();
  AddMenuHandlers();
}

std::shared_ptr<wndAbout> wndAbout::Implicit() { return ImplicitWindow<wndAbout>(); }

void wndAbout::Layout() {
  Title(MenuItemAbout::LocalizedText());
  Width(kWidth);
  Height(kHeight);
  MinWidth(kWidth);
  MinHeight(kHeight);
  MaxWidth(32000);
  MaxHeight(32000);
  Resizeable(false);
  CloseButton(true);
  Placement = PlacementParentScreen;
  MinimizeButton(false);
}

void wndAbout::CreateControls() { _CreateControls0(); }

void wndAbout::_CreateControls0() {
  // Added before the other controls so that they lie over the gradient instead of being covered by
  // it.
  background_ = placed(std::make_shared<Canvas>(), 0, 0, kWidth, kHeight);
  background_->Paint = [this](Graphics& g) { Event_Paint(g); };
  AddControl(background_);

  cvsLogo_ = placed(std::make_shared<CanvasLogo>(), 20, 20, 152, 120);
  cvsLogo_->Transparent(true);
  AddControl(cvsLogo_);

  lblAppName_ = label(20, 144, 152, 20, 14, kDarkGrey);
  lblAppName_->Text("Gullrake");
  lblAppName_->Bold(true);
  AddControl(lblAppName_);

  lblVersion_ = label(20, 163, 152, 14, 11, kDarkGrey);
  // The lambda holds a plain this: a shared pointer to the window here would form an ownership
  // cycle through its own label.
  lblVersion_->Open = [this] { lblVersion_Open(); };
  AddControl(lblVersion_);

  linkMailMe_ = link(189, kContact(), AppSettings::InfoValue("FeedbackAddress"), true);
  AddControl(linkMailMe_);
  linkWebsite_ = link(213, kWebSite(), AppSettings::InfoValue("WebsiteURL"), false);
  AddControl(linkWebsite_);

  lblCopyright_ = label(184, 237, 268, 14, 11, kGrey);
  lblCopyright_->Text("Copyright \u00a9 The Gullrake developers");
  // Tied to the left, right and bottom edges but not to the top, so a change of height would move
  // the line with the bottom edge and not stretch it.
  lblCopyright_->LockLeft(true);
  lblCopyright_->LockRight(true);
  lblCopyright_->LockBottom(true);
  lblCopyright_->LockTop(false);
  AddControl(lblCopyright_);

  edtCredits_ = placed(std::make_shared<TextArea>(), 184, 20, 268, 210);
  edtCredits_->ReadOnly(true);
  edtCredits_->LockRight(true);
  edtCredits_->Open = [this] { edtCredits_Open(); };
  AddControl(edtCredits_);
}

void wndAbout::AddMenuHandlers() {
  AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

// With the default text and a pretty version of 2.0 the label reads "Version 2.0"; the first word
// follows the user's language.
void wndAbout::lblVersion_Open() { lblVersion_->Text(kVersion() + " " + prettyVersion()); }

void wndAbout::edtCredits_Open() {
  edtCredits_->StyledTextRTF(credits());
  // Without this the text area would paint its own background and hide the gradient behind the
  // credits.
  TextAreaExtension::DrawsBackground(edtCredits_, false);
}

void wndAbout::Event_Paint(Graphics& g) {
  // A saturation of 0 makes both ends pure greys, of lightness 92 and 80. The extent comes from g,
  // so the gradient fits the area being painted.
  GraphicExtensions::DrawGradient(g, ColorLib::HSL(0, 0, 92, 100), ColorLib::HSL(0, 0, 80, 100), g.Width(), g.Height(),
                                  0, 0, true);
}

bool wndAbout::_FileClose_Action() {
  Close();
  return true;
}

std::string wndAbout::prettyVersion() const { return AppSettings::PrettyVersion(); }

std::string wndAbout::credits() const { return Credits(); }

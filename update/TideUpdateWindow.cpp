// The update window's construction, the version chooser, the notes and the background.
#include "update/TideUpdateWindow.h"

#include "native/appkit/NSWindow.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/ContainerControl.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/html/HTMLViewer.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/ProgressBar.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/files/SpecialFolder.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/loop/Timer.h"
#include "ui/controls/ImplicitWindow.h"
#include "update/HTTPSocketAsync.h"
#include "update/TideLocale.h"
#include "update/UpdateChecker.h"
#include "update/UpdateInformation.h"
#include "update/Versions.h"
#include "update/ZipShell.h"

#include <algorithm>

namespace {

// The control positions in CreateControls are plain numbers written for this size: the notes, for
// example, end at 149 + 631 = 780 and leave a margin of 20. Changing the size means revising them
// too.
constexpr int kWidth = 800, kHeight = 600;
// The install message's place and least height; it grows up from the window's bottom margin, no
// higher than the notes' frame.
constexpr int kMessageTop = 555, kMessageHeight = 30, kMessageHighest = 533, kBottomMargin = 4;
constexpr double kSmallSystemSize = 10;
// The archive tool may take this long before the unpacking counts as failed.
constexpr int kUnpackTimeLimit = 300000;

// Hands back the same pointer it was given, so a control can be created, positioned and stored in
// one expression.
template <class C>
std::shared_ptr<C> placed(std::shared_ptr<C> control, int left, int top, int width, int height) {
  control->SetBounds(left, top, width, height);
  return control;
}

std::shared_ptr<Label> label(int left, int top, int width, int height, const std::string& text, double size, bool bold) {
  auto made = placed(std::make_shared<Label>(text), left, top, width, height);
  made->TextAlign(Label::AlignLeft);
  made->TextColor(Color::FromHex(0x000000));
  made->TextSize(size);
  made->Bold(bold);
  return made;
}

bool httpAddress(const std::string& url) {
  const std::string lower = Lowercase(url);
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// `picture` at half opacity, as a new picture with an alpha channel (Alpha 0 is opaque, 255 clear).
std::shared_ptr<Picture> halfTransparent(const Picture& picture) {
  // A new picture is made because the source belongs to the update record or the checker and is
  // used again; halving it in place would fade it further at each display.
  auto made = std::make_shared<Picture>(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      Color c = picture.Pixel(x, y);
      // Halves the opacity, not the Alpha value: opaque 0 becomes 255 - 127 = 128, 128 becomes 255
      // - 63 = 192, and a clear 255 stays 255.
      c.Alpha = static_cast<std::uint8_t>(255 - (255 - c.Alpha) / 2);
      made->Pixel(x, y, c);
    }
  return made;
}

}  // namespace

std::string TideUpdateWindow::ButtonCaption(const std::string& text) {
  std::string shown;
  // The second "&" of a pair is consumed by ++i, so it cannot start another pair: "&&&" gives one
  // "&", and the third, with nothing after it, is dropped.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') shown += text[i];
    else if (i + 1 < text.size() && text[i + 1] == '&') shown += text[++i];
  }
  return shown;
}

TideUpdateWindow::TideUpdateWindow() {
  Layout();
  CreateControls();
  // The application's end closes it too.
  CancelClose = [this] { return !closeAllowed_ && !(Application::Current() && Application::Current()->Quitting()); };
}

TideUpdateWindow::~TideUpdateWindow() {
  // The record is shared and may outlive the window. Its handlers hold a bare `this`, so they are
  // removed here, or a late image or late notes would call into a destroyed window.
  if (mCurrentUpdate) mCurrentUpdate->Events = {};
}

std::shared_ptr<TideUpdateWindow> TideUpdateWindow::Implicit() {
  // Open windows are searched first, so repeated calls return the window already on screen instead
  // of making a second one.
  for (int i = 0; i < WindowCount(); ++i)
    if (auto open = std::dynamic_pointer_cast<TideUpdateWindow>(WindowAt(i))) return open;
  auto window = ImplicitWindow<TideUpdateWindow>();
  if (!window->IsOpen()) window->Show();
  return window;
}

// Unlike Implicit, this only looks and never creates or shows a window.
bool TideUpdateWindow::IsOpenNow() {
  for (int i = 0; i < WindowCount(); ++i)
    if (std::dynamic_pointer_cast<TideUpdateWindow>(WindowAt(i))) return true;
  return false;
}

void TideUpdateWindow::Layout() {
  Title(TideLocale::kWindowTitle());
  Width(kWidth);
  Height(kHeight);
  MinWidth(64);
  MinHeight(64);
  MaxWidth(32000);
  MaxHeight(32000);
  CloseButton(false);
  Resizeable(false);
  MinimizeButton(false);
  MaximizeButton = false;
  FullScreenButton = false;
  Composite = true;
  MacProcID = 0;
  Placement = 2;
  LiveResize = false;
  FullScreen = false;
  HasBackColor = false;
  BackColor = 0x00FFFFFF;
  MenuBarVisible = true;
  // Comes after Width and Height because the centred position depends on the size, and after
  // Placement has been set, since the test reads it.
  if (Placement == 2) Cocoa::NSWindow(Handle(), false).Center();
}

// Runs once, from the constructor. The handlers capture a bare `this`; a shared pointer there
// would make the window and its controls keep each other alive.
void TideUpdateWindow::CreateControls() {
  // The picture is the background of the view that holds every control, so the controls are drawn
  // over it whenever it is repainted.
  background_ = placed(std::make_shared<ContainerControl>(), 0, 0, kWidth, kHeight);
  background_->Paint = [this](Graphics& g) { Event_Paint(g); };
  AddControl(background_);

  hvNotes_ = placed(std::make_shared<HTMLViewer>(), 149, 84, 631, 445);
  hvNotes_->NewWindow = [this] { return hvNotes_NewWindow(); };
  hvNotes_->CancelLoad = [this](const std::string& url) { return hvNotes_CancelLoad(url); };
  hvNotes_->Error = [this](int number, const std::string& text) { hvNotes_Error(number, text); };
  background_->AddControl(hvNotes_);

  btnOK_ = placed(std::make_shared<PushButton>(ButtonCaption(TideLocale::kInstallButton())), 630, 555, 150, 20);
  btnOK_->Default(true);
  btnOK_->Action = [this] { btnOK_Action(); };
  background_->AddControl(btnOK_);

  btnCancel_ = placed(std::make_shared<PushButton>(ButtonCaption(TideLocale::kRemindMeLaterButton())), 468, 555, 150, 20);
  btnCancel_->Cancel(true);
  btnCancel_->Action = [this] { btnCancel_Action(); };
  background_->AddControl(btnCancel_);

  btnSkipVersion_ = placed(std::make_shared<PushButton>(ButtonCaption(TideLocale::kSkipVersionButton())), 149, 555, 150, 20);
  btnSkipVersion_->Action = [this] { btnSkipVersion_Action(); };
  background_->AddControl(btnSkipVersion_);

  lblMain_ = label(149, 14, 631, 20, "", 0, true);
  background_->AddControl(lblMain_);
  lblSecondary_ = label(149, 39, 631, 25, "", 0, false);
  background_->AddControl(lblSecondary_);
  Label1_ = label(149, 64, 631, 20, TideLocale::kReleaseNotesLabel(), kSmallSystemSize, true);
  background_->AddControl(Label1_);
  lblInstallMessage_ = label(149, kMessageTop, 294, kMessageHeight, TideLocale::kDownloadingMessage(), 0, false);
  lblInstallMessage_->Multiline(true);
  lblInstallMessage_->Visible(false);
  background_->AddControl(lblInstallMessage_);

  pbProgress_ = placed(std::make_shared<ProgressBar>(), 20, 555, 117, 20);
  pbProgress_->Maximum(100);
  pbProgress_->Value(0);
  pbProgress_->Visible(false);
  background_->AddControl(pbProgress_);

  shZipper_ = std::make_shared<Tide::ZipShell>();
  // Unpacking runs beside the event loop, so the window keeps responding; the outcome arrives
  // later through one of the two events below.
  shZipper_->Mode(Shell::Modes::Asynchronous);
  shZipper_->TimeOut(kUnpackTimeLimit);
  shZipper_->Events.DecompressCompleted = [this](Tide::ZipShell&, const std::shared_ptr<FolderItem>& zip,
                                                 const std::shared_ptr<FolderItem>& folder) {
    shZipper_DecompressCompleted(zip, folder);
  };
  shZipper_->Events.Error = [this](Tide::ZipShell&) { shZipper_Error(); };

  // Never meant to be seen: besides being hidden, it ends at -345 + 300 = -45, left of the window.
  // It exists to receive the address when a link in the notes asks for a new window.
  hvNewWindow_ = placed(std::make_shared<HTMLViewer>(), -345, 119, 300, 200);
  hvNewWindow_->Visible(false);
  hvNewWindow_->CancelLoad = [this](const std::string& url) { return hvNewWindow_CancelLoad(url); };
  background_->AddControl(hvNewWindow_);

  lblVersions_ = label(20, 64, 117, 20, TideLocale::kVersionsLabel(), kSmallSystemSize, true);
  background_->AddControl(lblVersions_);

  pumUpdates_ = placed(std::make_shared<PopupMenu>(), 36, 87, 101, 20);
  pumUpdates_->Change = [this] { pumUpdates_Change(); };
  background_->AddControl(pumUpdates_);

  tmrTimeout_ = std::make_shared<Timer>();
  // Starts switched off, as there is no activity to watch while the user is still choosing.
  tmrTimeout_->Mode(Timer::Modes::Off);
  tmrTimeout_->Period(kTimeoutPeriod);
  tmrTimeout_->Action = [this] { tmrTimeout_Action(); };

  hsSocket_ = std::make_shared<Tide::HTTPSocketAsync>();
  hsSocket_->ValidateCertificates = false;  // the socket turns it on again for every request
  hsSocket_->On.ReceiveProgress = [this](Net::HTTPSocket&, std::int64_t received, std::int64_t total, const std::string&) {
    hsSocket_ReceiveProgress(received, total);
  };
  hsSocket_->On.Error = [this](Net::HTTPSocket&, const RuntimeException& error) { hsSocket_Error(error); };
  hsSocket_->Events.FileReceived = [this](Tide::HTTPSocketAsync&, const std::string& url, int status,
                                          const std::shared_ptr<FolderItem>& file) {
    hsSocket_FileReceived(url, status, file);
  };
}

void TideUpdateWindow::ShowInstallMessage(const std::string& text) {
  lblInstallMessage_->Visible(true);
  lblInstallMessage_->Text(text);
  // The text must be set before this, as TextHeight measures what the label holds now.
  const int height = std::max(kMessageHeight, lblInstallMessage_->TextHeight());
  // Up to a height of 41 the top stays at 555. At 50 it moves up to 600 - 4 - 50 = 546, and from
  // 63 on it stops at 533, just below the notes' frame, which ends at 530.
  const int top = std::max(kMessageHighest, std::min(kMessageTop, kHeight - kBottomMargin - height));
  lblInstallMessage_->SetBounds(lblInstallMessage_->Left(), top, lblInstallMessage_->Width(), height);
}

std::string TideUpdateWindow::AppName() {
  // The fallback is stored, not just returned, and stays until a name is set again. Setting an
  // empty name brings the fallback back at the next call.
  if (mAppName.empty()) mAppName = TideLocale::kThisApplication();
  return mAppName;
}

void TideUpdateWindow::Event_Open() {
  // The notes use this folder as their base path, so it should be set before they are displayed;
  // without it they load with an empty path. Registering it in mDeleteOnClose marks it for removal
  // with the window.
  RelativeToFolderItem = GetTemporaryFolderItem();
  if (RelativeToFolderItem) mDeleteOnClose.push_back(RelativeToFolderItem);
  WindowPro::Event_Open();
}

void TideUpdateWindow::ChooseUpdate(const std::shared_ptr<Tide::UpdateChecker>& checker,
                                    std::vector<std::shared_ptr<Tide::UpdateInformation>>& updates) {
  // Set before any row is chosen, because displaying a record falls back on the checker's default
  // image.
  Checker = checker;
  mCurrentStage = Stage::ChoosingUpdate;
  // Stable, so records of equal version keep the order in which they came. The entries must not be
  // null, as the comparison dereferences them.
  std::stable_sort(updates.begin(), updates.end(),
                   [](const auto& a, const auto& b) { return a->VersionAsDouble() > b->VersionAsDouble(); });
  pumUpdates_->DeleteAllRows();
  // Filled before a row is selected: selecting may raise Change at once, and its handler finds the
  // record here by row number. Sorting or changing the rows without this list would show the wrong
  // update.
  rowTags_ = updates;
  for (const auto& update : updates) pumUpdates_->AddRow(update->Version);
  pumUpdates_->ListIndex(0);
  if (pumUpdates_->ListIndex() == 0) pumUpdates_Change();  // a popup chosen by code may raise nothing
  if (updates.size() == 1) {
    lblVersions_->Visible(false);
    pumUpdates_->Visible(false);
  }
}

std::shared_ptr<Tide::UpdateInformation> TideUpdateWindow::selectedRecord() const {
  const int row = pumUpdates_->ListIndex();
  // The popup reports -1 when nothing is chosen; a row beyond the list also gives null instead of
  // reading past its end.
  if (row < 0 || row >= static_cast<int>(rowTags_.size())) return nullptr;
  return rowTags_[row];
}

void TideUpdateWindow::pumUpdates_Change() {
  // Detaches the previous record first, so nothing it receives from now on can alter the display.
  CurrentUpdate(nullptr);
  if (pumUpdates_->ListIndex() == -1) {
    if (pumUpdates_->ListCount() > 0) pumUpdates_->ListIndex(0);
    return;
  }
  auto record = selectedRecord();
  if (!record) return;
  // Displayed before it becomes current: an event the record raises during this call has no
  // handler yet, so it cannot start a second display inside the first.
  DisplayVersionInfo(record);
  CurrentUpdate(record);
}

void TideUpdateWindow::CurrentUpdate(const std::shared_ptr<Tide::UpdateInformation>& update) {
  // Only one record at a time reports to this window. The old one is cleared before the new one is
  // wired, which also works when both are the same record.
  if (mCurrentUpdate) mCurrentUpdate->Events = {};
  mCurrentUpdate = update;
  if (!update) return;
  update->Events.ImageReceived = [this](Tide::UpdateInformation& sender) { CurrentUpdate_ImageReceived(sender); };
  update->Events.ReleaseNotesReceived = [this](Tide::UpdateInformation& sender) {
    CurrentUpdate_ReleaseNotesReceived(sender);
  };
}

void TideUpdateWindow::CurrentUpdate_ImageReceived(Tide::UpdateInformation& update) {
  // Only the background changes here; the notes are not reloaded, so the reader keeps their place.
  if (&update == mCurrentUpdate.get()) ChangeBackgroudImage(mCurrentUpdate);
}

void TideUpdateWindow::CurrentUpdate_ReleaseNotesReceived(Tide::UpdateInformation& update) {
  if (&update == mCurrentUpdate.get()) DisplayVersionInfo(mCurrentUpdate);
}

void TideUpdateWindow::DisplayVersionInfo(const std::shared_ptr<Tide::UpdateInformation>& update) {
  // Must be set before LoadPage: hvNotes_CancelLoad refuses a load unless it finds this flag, and
  // the notes would stay blank.
  Loading = true;
  // Passed on even when empty, so a record without a name gets the general wording and not the
  // name of the record shown before.
  AppName(update->AppName);
  std::string secondary = pumUpdates_->ListCount() == 1
                              ? ReplaceAll(TideLocale::kSecondaryNoticeOne(), "<<NewVersion>>", update->Version)
                              : TideLocale::kSecondaryNoticeMultiple();
  lblMain_->Text(ReplaceAll(TideLocale::kMainNotice(), "<<AppName>>", AppName()));
  lblSecondary_->Text(ReplaceAll(secondary, "<<ThisVersion>>", Tide::AppVersionString()));
  ChangeBackgroudImage(update);
  if (RelativeToFolderItem) hvNotes_->LoadPage(update->DisplayReleaseNotes(), RelativeToFolderItem->Path());
  else hvNotes_->LoadPage(update->DisplayReleaseNotes(), std::string());
}

bool TideUpdateWindow::hvNotes_CancelLoad(const std::string&) {
  // Lets through one load per display. DisplayVersionInfo sets Loading, the first request finds it
  // true, clears it and goes ahead; a link followed later finds it false and is stopped, so the
  // notes stay in place.
  const bool stop = !Loading;
  Loading = false;
  return stop;
}

std::shared_ptr<HTMLViewer> TideUpdateWindow::hvNotes_NewWindow() { return hvNewWindow_; }

void TideUpdateWindow::hvNotes_Error(int, const std::string&) {}

bool TideUpdateWindow::hvNewWindow_CancelLoad(const std::string& url) {
  // Web addresses open outside the window and other kinds are dropped. The load is refused in both
  // cases, so this hidden viewer never shows a page.
  if (httpAddress(url)) ShowURL(url);
  return true;
}

void TideUpdateWindow::ChangeBackgroudImage(const std::shared_ptr<Tide::UpdateInformation>& update) {
  // The flag travels with its picture: the record's setting applies to its own image, the
  // checker's to the default. `update` must not be null; the callers here check that before
  // calling.
  bool transparent = update->UseTransparency;
  std::shared_ptr<Picture> picture = update->Image();
  if (!picture && Checker) {
    picture = Checker->DefaultImage;
    transparent = Checker->DefaultUseTransparency;
  }
  if (picture && transparent) picture = halfTransparent(*picture);
  // With neither image the picture is null, which clears the background left by the previous
  // choice.
  BackgroundImage(picture);
}

void TideUpdateWindow::BackgroundImage(const std::shared_ptr<Picture>& picture) {
  mBackgroundImage = picture;
  background_->Refresh(true);
}

void TideUpdateWindow::Event_Paint(Graphics& g) {
  // Stretched to the whole view without keeping its proportions.
  if (mBackgroundImage) g.DrawPicture(*mBackgroundImage, 0, 0, g.Width(), g.Height());
  g.PenWidth = 1;
  g.ForeColor = Color::FromHex(0x000000);
  // Drawn after the picture, which would otherwise cover it, and one unit outside the viewer on
  // each side, so the viewer does not hide it: it starts at 148, 83 and measures 633 by 447.
  g.DrawRect(hvNotes_->Left() - 1, hvNotes_->Top() - 1, hvNotes_->Width() + 2, hvNotes_->Height() + 2);
}

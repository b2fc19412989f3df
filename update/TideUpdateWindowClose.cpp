// The ways out of the update window: skipping, cancelling, errors and the clean-up at closing.
#include "update/TideUpdateWindow.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/ProgressBar.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/loop/Timer.h"
#include "update/FileHelpers.h"
#include "update/HTTPSocketAsync.h"
#include "update/TideLocale.h"
#include "update/UpdateChecker.h"
#include "update/UpdateInformation.h"
#include "update/UpdateInitiater.h"
#include "update/Versions.h"
#include "update/ZipShell.h"

void TideUpdateWindow::btnSkipVersion_Action() {
  auto record = selectedRecord();
  if (!record || !Checker) return;
  const std::string& minimum = record->MinimumRequiredVersion;
  if (!minimum.empty() && Tide::VersionToDouble(minimum) > Tide::VersionToDouble(Tide::AppVersionString())) {
    ShowMessage(ReplaceAll(TideLocale::kCannotSkipVersionsMessage(), "<<Version>>", minimum));
    return;
  }
  Checker->IgnoreVersion(record->Version);
  if (pumUpdates_->ListCount() == 1) {
    SelectedUpdate.reset();
    Tide::CancelUpdate();
    closeWindow();
    return;
  }
  const int row = pumUpdates_->ListIndex();
  // The tags run parallel to the popup's rows, so both lose the same index; dropping only one
  // would pair later rows with the wrong records.
  rowTags_.erase(rowTags_.begin() + row);
  pumUpdates_->RemoveRow(row);
  pumUpdates_->ListIndex(0);
  if (mCurrentUpdate != selectedRecord()) pumUpdates_Change();  // a popup chosen by code may raise nothing
}

void TideUpdateWindow::btnCancel_Action() { Cancel(); }

void TideUpdateWindow::Cancel() {
  const auto keep = weak_from_this().lock();  // closing drops the open windows' hold on this one
  StopUpdate();
  Tide::CancelUpdate();
  // Read before closing, so that the decision to quit rests on the check's outcome as it stood at
  // the cancel; a dry run never quits.
  const bool quit = Checker && Checker->QuitOnCancelIfRequired && !Checker->DryRun() &&
                    Checker->Result() == Tide::UpdateChecker::RequiredUpdate;
  closeWindow();
  if (quit) QuitApplication();
}

void TideUpdateWindow::StopUpdate() {
  // Set first: the socket, timer and unpacking handlers return early at this stage, so a late
  // event cannot bring the stopped update back to life.
  mCurrentStage = Stage::Cancelled;
  SelectedUpdate.reset();
  if (mInitiater) {
    mInitiater->Cancel();
    mInitiater.reset();
  }
  hsSocket_->Disconnect();
  if (shZipper_->IsRunning()) shZipper_->Close();
  tmrTimeout_->Mode(Timer::Modes::Off);
}

void TideUpdateWindow::ShowError(const std::string& message) {
  const std::string text = Trim(message).empty() ? TideLocale::kGenericErrorMessage() : message;
  ShowInstallMessage(text);
  pbProgress_->Visible(false);
  btnOK_->Enabled(false);
  btnCancel_->Caption(ButtonCaption(TideLocale::kTryLaterButton()));
  btnSkipVersion_->Visible(false);
  // The OK button does nothing at this stage, which leaves the cancel button as the way out.
  mCurrentStage = Stage::Failed;
}

void TideUpdateWindow::closeWindow() {
  const auto keep = weak_from_this().lock();
  // Raised only around Close, so the permission does not outlast this one call.
  closeAllowed_ = true;
  Close();
  closeAllowed_ = false;
}

void TideUpdateWindow::Event_Close() {
  // Closed by the application's end: unless its installer was handed over, the update stops and its
  // files go as at a cancel.
  const bool handedOver = mInitiater && Tide::PendingInitiater() == mInitiater;
  if (mCurrentStage != Stage::Cancelled && !handedOver) StopUpdate();
  if (mCurrentStage == Stage::Cancelled)
    for (const auto& item : mDeleteOnCancel) Tide::DeleteRecursive(item);
  for (const auto& item : mDeleteOnClose) Tide::DeleteRecursive(item);
  CurrentUpdate(nullptr);
  WindowPro::Event_Close();
}

void TideUpdateWindow::QuitApplication() {
  if (Application* app = Application::Current()) app->Quit();
}

void TideUpdateWindow::ShowMessage(const std::string& message) { MsgBox(message); }
